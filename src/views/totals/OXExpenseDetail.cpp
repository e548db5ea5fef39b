/*
 * Lists the expense types in two columns, each with its amount and a button that opens the entries
 * behind it. The amounts come from the totals record that the dialog was given, and nothing is
 * added up here. OpenTypeDetail hands the same amount to OXEntryDetail, which gathers the entries
 * afresh and can so tell whether they still match.
 */
#include "views/totals/OXExpenseDetail.h"

#include "engine/OXDatabase.h"
#include "engine/format/Formatting.h"
#include "engine/query/KVViewQuery.h"
#include "ui/Controls.h"
#include "views/totals/OXEntryDetail.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace help {
constexpr HelpContext ExpenseDetail{654};
} // namespace help

namespace {

/// The name of an expense type that is not in use.
constexpr char UnusedTypeName[] = "Unspecified.";
constexpr int SpaceBetweenColumns = 24;

} // namespace

OXExpenseDetail::OXExpenseDetail(QWidget* parent, const TotalsRecord& totals, const KVViewQuery& query)
    : TotalsResultDialog(help::ExpenseDetail, parent, "Detailed List of Expenses", totals, query)
{
    // The second column runs from Half to Count, so it would take the extra type if the count were
    // odd.
    constexpr int Half = OXExpenseType::Count / 2;
    QBoxLayout* columns = Row({CreateTypeColumn(0, Half), CreateTypeColumn(Half, OXExpenseType::Count)});
    // Index 1 lies between the two columns.
    columns->insertSpacing(1, SpaceBetweenColumns);
    Body()->addLayout(columns);
    Body()->addSpacing(Body()->spacing());
    Body()->addLayout(Row({Stretch, Emphasized(CreateLabel("Total:")),
                           Emphasized(CreateFigure("total", FormatMoney(totals.expenses.amount)))}));
}

QLayout* OXExpenseDetail::CreateTypeColumn(int firstType, int endType)
{
    QList<LayoutItem> rows;
    for (int type = firstType; type < endType; ++type) {
        const QString name = Query().Database().ExpenseTypes().GetName(type);
        const qint64 amount = Totals().expenseByType[type];
        const QString controlName = QString("type%1").arg(type);
        // The type is captured by value, because the loop variable is gone by the time the button
        // is pressed.
        const auto showDetails = [this, type] { return OpenTypeDetail(type); };
        // A type that is not in use keeps its row and amount but gets a blank label.
        rows << Row({CreateLabel(name == UnusedTypeName ? QString() : name), Stretch,
                     CreateFigure(controlName, FormatMoney(amount)),
                     CreateDetailButton(controlName + "Details", amount != 0, showDetails)});
    }
    return Column(rows);
}

bool OXExpenseDetail::OpenTypeDetail(int expenseType)
{
    const OXEntryDetail::Subject subject{EntryType::Expense, Totals().expenseByType[expenseType], expenseType};
    return OXEntryDetail(this, Totals(), Query(), subject).Execute();
}
