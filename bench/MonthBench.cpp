// How quickly the monthly planner steps, repaint included, and how long the totals take.
#include "harness/Bench.h"
#include "os/Clock.h"
#include "shell/Shell.h"
#include "views/monthly/OXMonthlyPane.h"
#include "views/monthly/OXMonthlyView.h"
#include "views/totals/TotalsRecord.h"

#include <QApplication>

namespace {

constexpr int Runs = 21;

// Steps add up from run to run, so each measurement first goes back to today. Otherwise the week
// steps would start where the month steps ended, far from today.
void MeasureSteps(const QString& name, OXMonthlyView& view, ScrollStep step)
{
    view.ShowDate(DateToday());
    const auto stepAndPaint = [&] {
        view.MonthPane().Scroll(step);
        QApplication::processEvents();
        // A month without lines costs less to lay out and paint, and would make the step look
        // faster than it is.
        Require(!view.MonthPane().Layout().lines.empty(), "filling the month");
    };
    Report(name, CpuMilliseconds(stepAndPaint, Runs), "ms");
}

void MeasureMonth()
{
    const auto database = OpenSample(LargeSample);
    Shell shell;
    shell.SetDatabase(database.get());
    OXMonthlyView view;
    view.show();
    view.resize(ScreenSize);
    QApplication::processEvents();

    // Read only after the events above are handled, when the resized pane has laid out its lines.
    // It gives the scale for the step times below.
    Report("month.lines_in_sight", static_cast<double>(view.MonthPane().Layout().lines.size()), "lines");
    MeasureSteps("month.month_step", view, ScrollStep::PageUp);
    MeasureSteps("month.week_step", view, ScrollStep::LineUp);
}

void MeasureTotals()
{
    const auto database = OpenSample(LargeSample);
    const KVViewQuery query(*database);
    const PackedDateTime today = DateToday();
    // The year that ends today. The query is made once outside, so only the totals are timed.
    const auto totalYear = [&] {
        Require(ComputeTotals(query, {today.AddMonths(-MonthsPerYear), today, today}).Status());
    };
    Report("totals.one_year", CpuMilliseconds(totalYear), "ms");
}

const Benchmark month("month", MeasureMonth);
const Benchmark totals("totals", MeasureTotals);

} // namespace
