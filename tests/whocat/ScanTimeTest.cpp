/*
 * Steps the find dialog through two scheduled entries and checks that the view's date follows. The
 * dialog and the view share that date: each step searches from the day the previous one reached.
 */
#include "WhoCatFixture.h"
#include "viewkit/OXViewWindow.h"
#include "whocat/search/OXFindEntries.h"

namespace {

/// A daily planner without panes.
class DayView : public OXViewWindow {
public:
    DayView()
        : OXViewWindow(Description())
    {
    }

    void ShowDate(PackedDateTime date) override { SetViewDate(date); }

private:
    static ViewDescription Description()
    {
        ViewDescription description;
        description.type = ViewType::DailyPlanner;
        return description;
    }

    CollectorKind GetPaneSortKind(int) const override { return CollectorKind::Dated; }
    void SetUpColumns(OXViewPane&) override {}
};

using ScanTimeTest = WhoCatFixture;

TEST_F(ScanTimeTest, EachStepStartsFromTheViewsNewDay)
{
    for (const int days : {3, 40})
        AddSchedule(db, "Review", TestNow.AddDays(days));
    DayView view;
    OXFindEntries dialog(nullptr, view);
    Activate(dialog);

    // From today, forward reaches day 3 and then day 40, and back returns to day 3. The last step
    // back finds nothing earlier, so the view stays on day 3 and just the status changes.
    const std::tuple<const char*, int, const char*> steps[] = {
        {"forward", 3, "Entries found."},
        {"forward", 40, "Entries found."},
        {"back", 3, "Entries found."},
        {"back", 3, "No entries found."},
    };
    for (const auto& [button, days, status] : steps) {
        Click(dialog, button);
        EXPECT_EQ(view.ViewDate().StartOfDay(), TestNow.AddDays(days).StartOfDay());
        EXPECT_EQ(TextOf(dialog, "status"), status);
    }
    SavePicture(dialog, "scan-time");
}

} // namespace
