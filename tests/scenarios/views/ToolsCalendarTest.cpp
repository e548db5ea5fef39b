/*
 * Scenarios for the floating month calendar, which moves the top view to a clicked day and takes
 * entries dragged onto its days. The fixture opens the calendar and turns a day into a screen
 * point; a drag then starts in the view's pane and ends at that point. The stored entry date shows
 * whether the drop was accepted.
 */
#include "PlannerScenario.h"
#include "controls/calendar/FloatingCalendar.h"
#include "controls/calendar/OXCalControl.h"
#include "views/daily/OXDailyView.h"
#include "views/planner/OXSchedPane.h"

namespace {

class ToolsCalendar : public PlannerScenario {
protected:
    void OpenCalendar()
    {
        Trigger(Command::Calendar);
        calendar = &Find<FloatingCalendar>(*MainWindow());
        calendar->move(Frame().geometry().right() - calendar->width() - 40, Frame().geometry().top() + 120);
        Settle();
        month = &Find<OXCalControl>(*calendar);
    }

    // Screen coordinates, because calendar and pane are separate widgets. Needs OpenCalendar()
    // first, which sets month.
    QPoint DayPoint(PackedDateTime day) const { return month->mapToGlobal(month->DayRect(day).center()); }

    // Looks in the first row of the pane, which must exist. The mouse events go to the pane, so
    // the target is mapped into its coordinates even when it lies outside. A failed assertion
    // leaves this helper but not the calling test.
    static void DragEntry(OXViewPane& pane, EntryId id, QPoint screenPoint)
    {
        const std::vector<OXEntryLoc>& lines = pane.Rows().front().items;
        const auto line = std::ranges::find(lines, id, [](const OXEntryLoc& each) { return each.entry.id; });
        ASSERT_NE(line, lines.end());
        DragMouse(pane, line->rect.center(), pane.mapFromGlobal(screenPoint));
        Settle();
    }

    FloatingCalendar* calendar = nullptr;
    OXCalControl* month = nullptr;
};

TEST_F(ToolsCalendar, MovesTheTopViewToTheChosenDayAndTakesItsEntries)
{
    const EntryId meeting = AddSchedule(CurrentDatabase(), "Supplier meeting", At(10));
    auto& view = Open<OXDailyView>(ViewType::DailyPlanner);
    OpenCalendar();
    // A second command must reuse the open calendar, not add another.
    Trigger(Command::Calendar);
    EXPECT_EQ(MainWindow()->findChildren<FloatingCalendar*>().size(), 1u);

    // Turning the page leaves the view where it is; a click on a day moves it. Day 33 is beyond
    // the current month whatever today is.
    QTest::keyClick(month, Qt::Key_PageDown);
    EXPECT_EQ(view.ViewDate(), Day(0));
    QTest::mouseClick(month, Qt::LeftButton, {}, month->DayRect(Day(33)).center());
    Settle();
    EXPECT_EQ(view.ViewDate(), Day(33));

    Click(*calendar, "today");
    Settle();
    EXPECT_EQ(view.ViewDate(), Day(0));
    OXSchedPane& schedule = view.SchedulePane();
    ASSERT_THAT(InSight(schedule), testing::ElementsAre(meeting));
    // The drop changes the day and keeps the time: 10:00 today becomes 10:00 two days on.
    DragEntry(schedule, meeting, DayPoint(Day(2)));
    EXPECT_EQ(Stored(meeting).entryDate, At(10, 0, 2));
    SavePicture(*calendar, "tools-calendar");

    // Off the days nothing is written.
    view.ShowDate(Day(2));
    Settle();
    // Four pixels below the top edge is above the days.
    const QPoint header = month->mapToGlobal(QPoint(month->width() / 2, 4));
    DragEntry(schedule, meeting, header);
    EXPECT_EQ(Stored(meeting).entryDate, At(10, 0, 2));
}

} // namespace
