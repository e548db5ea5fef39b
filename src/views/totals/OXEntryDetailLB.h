// The list of totalled entries: date and text at the left, the amount at the right.
#pragma once

#include "views/totals/TotalsRecord.h"

#include <QTableView>

class OXDatabase;

/// An entry's text is read only when its line comes into sight.
class OXEntryDetailLB : public QTableView {
public:
    OXEntryDetailLB(OXDatabase& database, std::vector<TotalledEntry> entries);

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

/// Money for an expense, and a length of time for the other types.
QString FormatTotalledAmount(EntryType type, qint64 amount);
