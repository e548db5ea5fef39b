// How quickly a long list answers the scroll bar, repaint included.
#include "harness/Bench.h"
#include "shell/Shell.h"
#include "viewkit/panes/OXScrollBar.h"
#include "viewkit/panes/OXViewPane.h"
#include "views/globallist/OXGlobalView.h"

#include <QApplication>

namespace {

constexpr int Runs = 51;

// Each move must change the top row, and repaint() paints at once, so that a move without effect
// or a delayed paint cannot pass for a fast one.
void MeasureScrolling(const QString& name, OXViewPane& pane)
{
    OXScrollBar& bar = pane.VerticalScrollBar();
    const auto measure = [&](const QString& what, const std::function<void()>& move) {
        const auto moveAndPaint = [&] {
            const std::optional<OXKey> before = pane.TopKey();
            move();
            pane.repaint();
            Require(pane.TopKey() != before, "scrolling the pane");
        };
        Report(name + what, CpuMilliseconds(moveAndPaint, Runs), "ms");
    };

    // Line and page steps only go down, so the list must be long enough for all the runs: at its
    // end the top row would stay the same and the check would fail.
    measure(".line_step", [&] { bar.triggerAction(QAbstractSlider::SliderSingleStepAdd); });
    measure(".page_step", [&] { bar.triggerAction(QAbstractSlider::SliderPageStepAdd); });
    // Jumps a seventh of the bar and wraps round. With a maximum of 700, 0 goes to 101, and 650
    // goes to 751 % 700 = 51.
    measure(".thumb_jump", [&] { bar.setSliderPosition((bar.value() + bar.maximum() / 7 + 1) % bar.maximum()); });
}

void MeasurePanes()
{
    const auto database = OpenSample(LargeSample);
    Shell shell;
    shell.SetDatabase(database.get());
    OXGlobalView view;
    view.show();
    view.resize(ScreenSize);
    QApplication::processEvents();

    OXViewPane& pane = *view.ActivePane();
    Report("panes.rows_in_sight", pane.PageSize(), "rows");
    MeasureScrolling("panes", pane);
    // Regroups the same pane between the two rounds, outside the measured time.
    pane.SetGroupByCategory(true);
    MeasureScrolling("panes.grouped", pane);
}

const Benchmark registration("panes", MeasurePanes);

} // namespace
