// What the dialogs that show totals share: the totals, rows that lead to details, and Close All.
#pragma once

#include "ui/OXDialog.h"
#include "views/totals/TotalsRecord.h"

class QLabel;

/// Close All accepts the dialog, so Execute tells its opener whether to close too.
class TotalsResultDialog : public OXDialog {
    Q_OBJECT

protected:
    /// The totals and their query must outlive the dialog.
    TotalsResultDialog(HelpContext context, QWidget* parent, const QString& title, const TotalsRecord& totals,
                       const KVViewQuery& query);

    const TotalsRecord& Totals() const { return m_totals; }
    const KVViewQuery& Query() const { return m_query; }

    /// `execute` runs the dialog with the details, and gives its answer.
    QPushButton* CreateDetailButton(const QString& name, bool enabled, std::function<bool()> execute);
    /// A figure for a column of figures.
    static QLabel* CreateFigure(const QString& name, const QString& text);
    static QLabel* Emphasized(QLabel* label);

private:
    const TotalsRecord& m_totals;
    const KVViewQuery& m_query;
};
