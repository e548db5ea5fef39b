// How quickly the daily and weekly planners and the timeline go to another date, repaint included.
#include "harness/Bench.h"
#include "shell/Shell.h"
#include "viewkit/panes/OXViewPane.h"
#include "views/daily/OXDailyView.h"
#include "views/timeline/OXTimelineView.h"
#include "views/weekly/OXWeeklyView.h"

#include <QApplication>

namespace {

constexpr int Runs = 31;

// The timed step ends in repaint(), which paints at once, so the painting counts too. Steps add
// up, as each starts from the date the last one left.
template <typename Planner>
void MeasureStep(const QString& name, int days)
{
    Planner view;
    view.show();
    view.resize(ScreenSize);
    QApplication::processEvents();

    // The top row must differ after each step: a step that lands on the same row has not shown
    // another date, and its time would mean nothing.
    const auto stepAndPaint = [&] {
        const std::optional<OXKey> before = view.Pane().TopKey();
        view.ShowDate(view.ViewDate().AddDays(days));
        view.repaint();
        Require(view.Pane().TopKey() != before, "stepping the view");
    };
    Report(name, CpuMilliseconds(stepAndPaint, Runs), "ms");
}

void MeasurePlanners()
{
    const auto database = OpenSample(LargeSample);
    Shell shell;
    // Set before any view is built, since the views that MeasureStep creates are filled from the
    // shell's database.
    shell.SetDatabase(database.get());
    MeasureStep<OXDailyView>("daily.day_forward", 1);
    MeasureStep<OXDailyView>("daily.day_back", -1);
    MeasureStep<OXWeeklyView>("weekly.week_forward", DaysPerWeek);
    MeasureStep<OXTimelineView>("timeline.week_forward", DaysPerWeek);
}

const Benchmark registration("day-planners", MeasurePlanners);

} // namespace
