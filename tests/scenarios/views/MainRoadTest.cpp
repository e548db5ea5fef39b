/*
 * Walks through a first start with no database: create one, choose the daily view, enter an
 * appointment by double-click and find it stored after a restart. The view chooser is expected at
 * both starts and scripted before each.
 */
#include "PlannerScenario.h"
#include "views/daily/OXDailyView.h"
#include "views/planner/OXSchedPane.h"

namespace {

class MainRoad : public PlannerScenario {
protected:
    void SetUp() override { wantsViewChooser = true; }

    void ExpectViewChooser()
    {
        script.ExpectDialog("Please Select A View", [](QDialog& chooser) { Click(chooser, "daily"); });
    }

    // Looked up anew on each call, because a pane from before the restart is gone. The cast throws
    // if another view is active, so the tests check the view type first.
    static OXSchedPane& Schedule() { return dynamic_cast<OXDailyView&>(*ActiveView()).SchedulePane(); }
};

TEST_F(MainRoad, TheFirstAppointmentIsThereAtTheNextStart)
{
    script.ExpectDialog("No Databases Found", [this](QDialog& choice) {
        script.ExpectDialog("Create New Database", [](QDialog& dialog) {
            Type(dialog, "name", "diary");
            Click(dialog, "ok");
        });
        Click(choice, "new");
    });
    ExpectViewChooser();
    ASSERT_TRUE(Start());
    ASSERT_EQ(ActiveViewType(), ViewType::DailyPlanner);

    DoubleClick(Schedule(), LineAt(Schedule(), At(10)));
    SaveAs("Dentist");
    EXPECT_TRUE(LineAt(Schedule(), At(10)).HasEntry());

    ExpectViewChooser();
    Restart();
    ASSERT_EQ(ActiveViewType(), ViewType::DailyPlanner);
    const OXEntryLoc& line = LineAt(Schedule(), At(10));
    EXPECT_EQ(Stored(line.entry.id).text, "Dentist");
    EXPECT_EQ(Stored(line.entry.id).duration.Minutes(), 30);
}

} // namespace
