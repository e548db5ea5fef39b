// The Totals dialog: the time and the expenses, and with an hourly rate, what they come to together.
#pragma once

#include "views/totals/TotalsResultDialog.h"

class QGridLayout;

class OXTotalDisplay : public TotalsResultDialog {
    Q_OBJECT

public:
    OXTotalDisplay(QWidget* parent, const TotalsRecord& totals, const KVViewQuery& query);

private:
    void AddTimeRow(const QString& name, const QString& caption, EntryType type, TotalsRecord::Sum sum);
    void AddExpenseRow();
    static QLabel* CreateCount(const QString& name, const QString& caption, qint64 count);
    void AddRow(QLabel* caption, QLabel* figure, QPushButton* details = nullptr);
    void AddRule();

    QGridLayout* m_rows;
};
