/*
 * Builds one grid of rows, each with a caption and a figure and some with a Details button, from
 * totals that were computed before the dialog opens. The constructor fills the grid from top to
 * bottom through AddRow and AddRule, which both append at the end, so the order of its calls is
 * the order on screen. Details buttons open a further dialog on the same totals and query, and its
 * answer decides whether this dialog closes too.
 */
#include "views/totals/OXTotalDisplay.h"

#include "engine/format/Formatting.h"
#include "ui/Controls.h"
#include "views/totals/OXEntryDetail.h"
#include "views/totals/OXExpenseDetail.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace help {
constexpr HelpContext TotalDisplay{653};
} // namespace help

namespace {

enum GridColumn { CaptionColumn, FigureColumn, ButtonColumn, ColumnCount };

} // namespace

OXTotalDisplay::OXTotalDisplay(QWidget* parent, const TotalsRecord& totals, const KVViewQuery& query)
    : TotalsResultDialog(help::TotalDisplay, parent, "Totals", totals, query)
    , m_rows(new QGridLayout)
{
    // Without a rate, time has no money value, so the rate, the value of time, the second rule and
    // the grand total are all left out.
    const bool hasRate = totals.terms.hourlyRate != 0;
    Body()->addLayout(m_rows);
    m_rows->setColumnStretch(CaptionColumn, 1);

    AddTimeRow("schedule", "%1 Schedule Entries totalling:", EntryType::Schedule, totals.schedule);
    AddTimeRow("tasks", "%1 Task Entries totalling:", EntryType::Task, totals.tasks);
    AddTimeRow("calls", "%1 Phone Calls totalling:", EntryType::PhoneCall, totals.calls);
    AddRow(Emphasized(CreateLabel("Total Time:")),
           Emphasized(CreateFigure("totalTime", FormatDuration(totals.TotalMinutes()))));
    AddRule();
    if (hasRate) {
        AddRow(CreateLabel("Hourly Rate:"), CreateFigure("rate", FormatMoney(totals.terms.hourlyRate)));
        // For example, 90 minutes at a rate of 4500 hundredths give 90 * 4500 / 60 = 6750
        // hundredths.
        AddRow(CreateLabel("Value of Time:"), CreateFigure("timeValue", FormatMoney(totals.TimeValue())));
    }
    AddExpenseRow();
    if (hasRate) {
        AddRule();
        AddRow(Emphasized(CreateLabel("Grand Total:")),
               Emphasized(CreateFigure("grandTotal", FormatMoney(totals.GrandTotal()))));
    }
}

void OXTotalDisplay::AddTimeRow(const QString& name, const QString& caption, EntryType type, TotalsRecord::Sum sum)
{
    // Type and sum are captured by value, since the click comes long after these parameters are
    // gone.
    const auto showDetails = [this, type, sum] {
        return OXEntryDetail(this, Totals(), Query(), {.type = type, .total = sum.amount}).Execute();
    };
    // The amount decides whether the button works, not the count: three calls of 0 minutes are
    // counted but offer no details.
    AddRow(CreateCount(name, caption, sum.count), CreateFigure(name, FormatDuration(sum.amount)),
           CreateDetailButton(name + "Details", sum.amount != 0, showDetails));
}

void OXTotalDisplay::AddExpenseRow()
{
    const TotalsRecord::Sum sum = Totals().expenses;
    const auto showDetails = [this] { return OXExpenseDetail(this, Totals(), Query()).Execute(); };
    AddRow(CreateCount("expenses", "%1 Expense Entries totalling:", sum.count),
           CreateFigure("expenses", FormatMoney(sum.amount)),
           CreateDetailButton("expensesDetails", sum.amount != 0, showDetails));
}

QLabel* OXTotalDisplay::CreateCount(const QString& name, const QString& caption, qint64 count)
{
    QLabel* label = CreateLabel(caption.arg(count));
    label->setObjectName(name + "Count");
    return label;
}

void OXTotalDisplay::AddRow(QLabel* caption, QLabel* figure, QPushButton* details)
{
    // An empty QGridLayout already reports one row, so the first line lands in row 1 and row 0
    // stays empty.
    const int row = m_rows->rowCount();
    m_rows->addWidget(caption, row, CaptionColumn);
    m_rows->addWidget(figure, row, FigureColumn);
    // Keeps rows without a Details button at least as tall as the dialog's button box, so that the
    // lines are evenly spaced.
    m_rows->setRowMinimumHeight(row, Buttons()->sizeHint().height());
    if (details)
        m_rows->addWidget(details, row, ButtonColumn);
}

void OXTotalDisplay::AddRule()
{
    auto* rule = new QFrame;
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    m_rows->addWidget(rule, m_rows->rowCount(), CaptionColumn, 1, ColumnCount);
}
