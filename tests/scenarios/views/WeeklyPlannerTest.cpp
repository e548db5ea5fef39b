/*
 * Drives the weekly planner by mouse, keyboard and direct calls, then checks its panes against the
 * stored entries. Days are counted from Day(0), a Wednesday dated 3/11, which makes Monday Day(-2)
 * and Sunday Day(4). Where a test needs entries, it adds them before the view opens; InSight()
 * then tells what a pane shows and Stored() what the database holds.
 */
#include "PlannerScenario.h"
#include "controls/calendar/OXCalendarPane.h"
#include "engine/sql/SqlConnection.h"
#include "ui/KVPreferences.h"
#include "viewkit/page/CaptionBar.h"
#include "views/weekly/OXWeeklyView.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Counts from Monday = 0 to Sunday = 6 whatever the first day of the week is set to, so a value
// names the same pane in each test.
enum WeekPane { Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday };

class WeeklyPlanner : public PlannerScenario {
protected:
    OXWeeklyView& OpenWeekly() { return Open<OXWeeklyView>(ViewType::WeeklyPlanner); }
};

TEST_F(WeeklyPlanner, EntriesAreAddedToADayAndDraggedToAnother)
{
    const EntryId meeting = AddSchedule(CurrentDatabase(), "Meeting", At(14));
    OXWeeklyView& view = OpenWeekly();
    // The drop changes the day and keeps the time: 14:00 on Day(0) becomes 14:00 on Day(4).
    Drag(view.Pane(Wednesday), Line(view.Pane(Wednesday), 0), view.Pane(Sunday), Line(view.Pane(Sunday), 0));
    EXPECT_EQ(Stored(meeting).entryDate, At(14, 0, 4));
    EXPECT_THAT(InSight(view.Pane(Wednesday)), IsEmpty());

    // The click lands on the second line of an empty pane, yet the saved entry is read back from
    // the first, since entries fill a pane from the top.
    DoubleClick(view.Pane(Friday), Line(view.Pane(Friday), 1));
    SaveAs("Day off");
    EXPECT_EQ(Stored(Line(view.Pane(Friday), 0).entry.id).entryDate, Day(2));
    SavePicture(Frame(), "weekly-planner");

    Trigger(Command::SelectAll);
    // The two are the meeting, now on Sunday, and the day off on Friday.
    EXPECT_EQ(Selection().Count(), 2);
    Click(view, "turn-forward");
    EXPECT_EQ(view.CaptionOf(Monday).Title(), "Mon 3/16");
    EXPECT_THAT(InSight(view.Pane(Sunday)), IsEmpty());
}

TEST_F(WeeklyPlanner, TheWeekRunsFromMondayToSundayWhicheverDayItBeginsOn)
{
    for (const Weekday firstDay : {Weekday::Sunday, Weekday::Monday}) {
        Preferences().SetFirstDayOfWeek(firstDay);
        OXWeeklyView& view = OpenWeekly();
        // Day(4) is the Sunday that tells the two settings apart: a week begun on Sunday would
        // start at Day(4) itself, not at Day(-2).
        view.ShowDate(Day(4));
        EXPECT_EQ(view.WeekStart(), Day(-2));
        EXPECT_EQ(view.ActivePane(), &view.Pane(Sunday));
        EXPECT_EQ(view.CaptionOf(Sunday).Title(), "Sun 3/15");
        view.close();
        Settle();
    }
}

TEST_F(WeeklyPlanner, MaximizingKeepsTheDayAndItsPane)
{
    OXWeeklyView& view = OpenWeekly();
    view.Window().showMaximized();
    Settle();
    EXPECT_EQ(view.ViewDate(), Day(0));
    EXPECT_EQ(view.ActivePane(), &view.Pane(Wednesday));
    EXPECT_EQ(QApplication::focusWidget(), &view.Pane(Wednesday));
}

TEST_F(WeeklyPlanner, ADropWhoseWriteFailsIsReportedAndTheEntryStays)
{
    const EntryId meeting = AddSchedule(CurrentDatabase(), "Meeting", At(14));
    OXWeeklyView& view = OpenWeekly();
    // A TEMP trigger belongs to this connection alone, and ABORT undoes the refused statement. It
    // fires on updates, so it has to follow AddSchedule() only in case that writes one.
    ASSERT_OK(CurrentDatabase().Sql().ExecuteScript(
        "CREATE TEMP TRIGGER refuse BEFORE UPDATE ON entries BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    script.ExpectMessage(DescribeResult(Result::InvalidArgument));
    Drag(view.Pane(Wednesday), Line(view.Pane(Wednesday), 0), view.Pane(Friday), Line(view.Pane(Friday), 0));
    EXPECT_EQ(Stored(meeting).entryDate, At(14));
    EXPECT_THAT(InSight(view.Pane(Wednesday)), ElementsAre(meeting));
}

TEST_F(WeeklyPlanner, AMessageDroppedOnADayGivesATaskLinkedToItAndStaysAsItWas)
{
    const EntryId message = AddEntry(CurrentDatabase(), EntryType::Message, "Please call back");
    const PackedDateTime sent = Stored(message).entryDate;
    OXWeeklyView& view = OpenWeekly();
    // DropEntry() is called directly, so the point must be in screen coordinates, as a real drag
    // would give it.
    const EntryDrag drag{.screenPoint = view.Pane(Friday).mapToGlobal(Line(view.Pane(Friday), 0).rect.center()),
                         .entry = {message, EntryType::Message}};
    EXPECT_EQ(view.CanDrop(drag), DropEffect::Copy);
    ASSERT_OK(view.DropEntry(drag));
    Settle();

    const std::vector<EntryId> added = InSight(view.Pane(Friday));
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(Stored(added.front()).type, EntryType::Task);
    EXPECT_THAT(ReadEntry(CurrentDatabase(), added.front()).GetLinkedIds(), ElementsAre(message));
    EXPECT_EQ(Stored(message).type, EntryType::Message);
    EXPECT_EQ(Stored(message).entryDate, sent);
}

TEST_F(WeeklyPlanner, TheDateTheActiveDayAndTheEnlargedDayFollowEachOther)
{
    const EntryId walk = AddSchedule(CurrentDatabase(), "Walk", At(14, 0, 4));
    OXWeeklyView& view = OpenWeekly();
    EXPECT_EQ(view.ActivePane(), &view.Pane(Wednesday));
    // Tab moves from Wednesday to Thursday, and the calendar has to follow to Day(1).
    Press(Qt::Key_Tab);
    EXPECT_EQ(view.CalendarPane().Date(), Day(1).StartOfDay());

    Click(view.CaptionOf(Monday), "expand-pane");
    EXPECT_EQ(view.ViewDate(), Day(-2));
    view.ShowDate(Day(4));
    EXPECT_EQ(view.EnlargedPane(), Sunday);
    EXPECT_EQ(view.ViewDate(), Day(4));
    EXPECT_THAT(InSight(*view.ActivePane()), ElementsAre(walk));
    SavePicture(Frame(), "weekly-enlarged");

    ASSERT_OK(view.SaveViewSettings("Weekly Planner", false));
    view.close();
    // The saved settings bring back that a day is enlarged, not which one: Sunday was enlarged,
    // but the new view opens on Day(0) and enlarges Wednesday.
    EXPECT_EQ(OpenWeekly().EnlargedPane(), Wednesday);
}

} // namespace
