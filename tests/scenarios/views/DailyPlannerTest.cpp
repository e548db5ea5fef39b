/*
 * Plays a user's work on the page of one day with mouse, keyboard and commands, then checks both
 * what the panes show and what the database has stored. A test usually stores its entries or
 * settings first and then calls OpenDaily, so that the page has them in its first reading.
 * OpenDaily also sets the view that the pane accessors go through. Drags and clicks aim at lines
 * looked up in the pane at that moment, so a scroll, a change of date or a new slice length alters
 * what the same call hits.
 */
#include "PlannerScenario.h"
#include "controls/calendar/OXCalendarPane.h"
#include "engine/query/OXEntryCollector.h"
#include "engine/settings/OXInitFile.h"
#include "os/Clock.h"
#include "support/TestUsers.h"
#include "ui/KVPreferences.h"
#include "viewkit/page/CaptionBar.h"
#include "viewkit/panes/OXScrollBar.h"
#include "views/daily/OXDailyView.h"
#include "views/monthly/OXMonthlyView.h"
#include "views/planner/OXSchedPane.h"
#include "views/weekly/OXWeeklyView.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DailyPlanner : public PlannerScenario {
protected:
    // Opening again after a close points view at the new window, so panes and captions have to be
    // fetched anew.
    void OpenDaily() { view = &Open<OXDailyView>(ViewType::DailyPlanner); }
    OXSchedPane& Schedule() const { return view->SchedulePane(); }
    OXViewPane& ToDo() const { return view->PaneOf(DailyPane::ToDo); }
    OXViewPane& Upcoming() const { return view->PaneOf(DailyPane::Upcoming); }
    OXViewPane& WorkRecord() const { return view->PaneOf(DailyPane::WorkRecord); }
    // The drop lands on the third line of the target pane, so that pane needs at least three
    // lines, with or without entries.
    void DragFirst(OXViewPane& from, OXViewPane& to) const { Drag(from, Line(from, 0), to, Line(to, 2)); }

    // Null until OpenDaily has run, and each accessor above dereferences it.
    OXDailyView* view = nullptr;
};

TEST_F(DailyPlanner, ARangeDraggedOutBecomesAnAppointmentOfWeekAndMonth)
{
    OpenDaily();
    // Dragged upwards, from the later slice to the earlier. Both end slices belong to the range:
    // with slices of 30 minutes, 9:30 to the end of the 11:00 slice at 11:30 makes the 120 minutes
    // expected below.
    Drag(Schedule(), LineAt(Schedule(), At(11)), Schedule(), LineAt(Schedule(), At(9, 30)));
    SaveAs("Budget meeting");

    const EntryId id = LineAt(Schedule(), At(9, 30)).entry.id;
    EXPECT_EQ(Stored(id).duration.Minutes(), 120);
    EXPECT_TRUE(LineAt(Schedule(), At(11)).hatched);
    EXPECT_FALSE(LineAt(Schedule(), At(11, 30)).hatched);
    // Today is a Wednesday here, and its pane in the week is the one with index 2.
    EXPECT_THAT(InSight(Open<OXWeeklyView>(ViewType::WeeklyPlanner).Pane(2)), ElementsAre(id));

    const auto& month = Open<OXMonthlyView>(ViewType::MonthlyPlanner);
    const std::vector<OXCellLoc>& days = month.Pane().Rows();
    // Calling front() needs at least one item in every cell, also in cells of days without
    // entries.
    const auto beginsWithIt = [id](const OXCellLoc& day) { return day.items.front().entry.id == id; };
    // Exactly one cell may begin with the entry. The next check then pins that cell to today's.
    EXPECT_EQ(std::ranges::count_if(days, beginsWithIt), 1);
    EXPECT_TRUE(beginsWithIt(days.at(month.Grid().CellOfDate(Day(0)).value())));
}

TEST_F(DailyPlanner, ARangeScrollsToMidnightAndNothingBeginsThere)
{
    OpenDaily();
    // A point 10 pixels under the pane's lower edge: holding the button down there keeps the
    // schedule scrolling.
    const QPoint below(Schedule().width() / 2, Schedule().height() + 10);
    ASSERT_TRUE(Schedule().HasRowsBelow());
    QTest::mousePress(&Schedule(), Qt::LeftButton, {}, LineAt(Schedule(), At(10)).rect.center());
    MoveHeldMouse(Schedule(), below);
    // Waiting runs the event loop, which the scrolling needs. The button is released only once the
    // last row is in sight, so the range reaches midnight.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Schedule().HasRowsBelow(); }));
    QTest::mouseRelease(&Schedule(), Qt::LeftButton, {}, below);
    SaveAs("Night shift");

    // The line for 24:00 only closes the day. A double click on it must open no entry dialog,
    // since an item cannot begin there.
    DoubleClick(Schedule(), LineAt(Schedule(), At(24)));
    EXPECT_THAT(EntryDialogs().All(), IsEmpty());
    // Goes back to the place just before the items of 10:00, which puts the focus on the new
    // entry. It runs from 10:00 to minute 1440, the end of the day, and does not spill into the
    // next one.
    Schedule().ReloadAtItem(OXKey::Before(At(10)));
    EXPECT_EQ(Stored(Schedule().FocusEntryId()).EndMinute(), MinutesPerDay);
}

TEST_F(DailyPlanner, AnOverdueTaskShowsTodayOnlyAndIsFinishedByADrop)
{
    // Due three days ago and unfinished: it is carried forward to today's page, but not to
    // tomorrow's.
    const EntryId task = AddDue(EntryType::Task, "Send the contract", -3);
    OpenDaily();
    EXPECT_THAT(InSight(ToDo()), ElementsAre(task));
    Click(*view, "turn-forward");
    EXPECT_EQ(view->windowTitle(), "Daily Planner - Thu 3/12/2026");
    EXPECT_THAT(InSight(ToDo()), IsEmpty());
    // A day other than today opens at the start of the business day, not at the hour of the clock.
    EXPECT_EQ(Schedule().TopKey()->date, Day(1).WithMinute(Preferences().GetBusinessDayStart()));

    Trigger(Command::Today);
    DragFirst(ToDo(), WorkRecord());
    EXPECT_THAT(InSight(ToDo()), IsEmpty());
    EXPECT_THAT(InSight(WorkRecord()), ElementsAre(task));
    EXPECT_TRUE(Stored(task).finished);
    DragFirst(WorkRecord(), WorkRecord()); // Finished already: it stays as it is.
    EXPECT_TRUE(Stored(task).finished);

    // Dropping a finished task among the upcoming ones opens it again and dates it to the day
    // after the one shown, whatever its old date was.
    DragFirst(WorkRecord(), Upcoming());
    EXPECT_THAT(InSight(Upcoming()), ElementsAre(task));
    EXPECT_EQ(Stored(task).entryDate, Day(1));
    EXPECT_FALSE(Stored(task).finished);
}

TEST_F(DailyPlanner, OneOccurrenceIsDraggedWithItsAlarm)
{
    const RecurrencePattern everyDay{.weekdaySet = RecurrencePattern::AllWeekdays};
    const EntryId series = AddSeries(CurrentDatabase(), EntryType::Schedule, "Stand-up", everyDay, At(10, 0, -2));
    // The alarm stands 15 minutes before the start. It is stored as a minute of the day, so a move
    // has to shift it as well.
    EditEntry(CurrentDatabase(), series, [](EntryRecord& record) { record.alarmMinute = At(9, 45).Minute(); });
    OpenDaily();
    Drag(Schedule(), LineAt(Schedule(), At(10)), Schedule(), LineAt(Schedule(), At(12)));

    // The drag takes today's occurrence out of the series and makes it an entry of its own, linked
    // to the series. Its alarm moves by the same two hours, from 9:45 to 11:45, while the series
    // still shows at its old place tomorrow.
    const EntryId copy = LineAt(Schedule(), At(12)).entry.id;
    EXPECT_THAT(InSight(Schedule()), ElementsAre(copy));
    EXPECT_EQ(Stored(copy).alarmMinute, At(11, 45).Minute());
    EXPECT_THAT(CurrentDatabase().LinkedEntries(series), ElementsAre(copy));
    view->ShowDate(Day(1));
    EXPECT_THAT(InSight(Schedule()), ElementsAre(series));
}

TEST_F(DailyPlanner, AFollowUpGivesLinkedEntries)
{
    const EntryId note = AddDue(EntryType::Note, "Trade fair", 0);
    OpenDaily();
    Drag(ToDo(), Line(ToDo(), 0), Schedule(), LineAt(Schedule(), At(11)));
    // The note is still the first line of the To Do pane after the first drop, so it can be
    // dragged a second time. Each drop makes a new entry linked to the note.
    DragFirst(ToDo(), WorkRecord());

    EXPECT_THAT(InSight(ToDo()), IsEmpty());
    EXPECT_THAT(CurrentDatabase().LinkedEntries(note),
                testing::UnorderedElementsAre(LineAt(Schedule(), At(11)).entry.id, Line(WorkRecord(), 0).entry.id));
}

TEST_F(DailyPlanner, WithoutSlicesADropBeginsWithTheItemUnderIt)
{
    const EntryId meeting = AddSchedule(CurrentDatabase(), "Meeting", At(9, 30));
    const EntryId note = AddDue(EntryType::Note, "Trade fair", 0);
    OpenDaily();
    // The first step goes from 30 to 60 minutes, the second to no slices at all. The lines then no
    // longer stand for times, and a drop can take its time only from an item.
    Trigger(Command::LessTimeResolution);
    Trigger(Command::LessTimeResolution);
    ASSERT_FALSE(Schedule().HasSlices());

    const OXEntryLoc& empty = Line(Schedule(), 3);
    ASSERT_FALSE(empty.HasEntry());
    Drag(ToDo(), Line(ToDo(), 0), Schedule(), empty); // Nothing to begin with.
    EXPECT_THAT(InSight(Schedule()), ElementsAre(meeting));
    EXPECT_THAT(InSight(ToDo()), ElementsAre(note));

    Drag(ToDo(), Line(ToDo(), 0), Schedule(), Line(Schedule(), 0));
    ASSERT_EQ(InSight(Schedule()).size(), 2u);
    // The new item has the same start as the meeting and is listed after it, hence back().
    const EntryId item = InSight(Schedule()).back();
    EXPECT_EQ(Stored(item).entryDate, At(9, 30));
    EXPECT_THAT(CurrentDatabase().LinkedEntries(note), ElementsAre(item));
}

TEST_F(DailyPlanner, AnEntryInUseStaysWhereItIs)
{
    const EntryId meeting = AddSchedule(CurrentDatabase(), "Meeting", At(9));
    const EntryId note = AddDue(EntryType::Note, "Trade fair", 0);
    OpenDaily();
    DragFirst(Schedule(), ToDo()); // Refused, without a word.

    // Both objects have to live until the end of the test: while they hold the entries for change,
    // the drags below cannot move them.
    const OXEntry heldMeeting = ReadEntry(CurrentDatabase(), meeting, ReadMode::ForChange);
    const OXEntry heldNote = ReadEntry(CurrentDatabase(), note, ReadMode::ForChange);
    // The expected message is announced before the drag, because it comes up while the drop is
    // being handled.
    script.ExpectMessage("Unable to move 1 entry(s)");
    DragFirst(Schedule(), Schedule());
    script.ExpectMessage("Unable to move 1 entry(s)");
    DragFirst(ToDo(), WorkRecord());
    EXPECT_EQ(Stored(meeting).entryDate, At(9));
    EXPECT_THAT(InSight(WorkRecord()), IsEmpty());
}

TEST_F(DailyPlanner, AnEntryAddedInAPaneIsMadeForItAndTheSearchedAssignee)
{
    const OXWhoCatItem robin =
        AddWhoCat(CurrentDatabase(), {.kind = {WhoCatFamily::Assignees, WhoCatPart::PersonalNames}, .name = "Robin"});
    OpenDaily();
    // Set before the date changes and the entries are added, so that an entry made without Robin
    // would not meet the search and would be missing from its pane.
    view->Query().Search().assignees = {WhoCatBitSet::Of(WhoCatPart::PersonalNames, robin.slot)};
    view->ShowDate(Day(2));
    for (OXViewPane* pane : {&ToDo(), &Upcoming(), &WorkRecord()}) {
        DoubleClick(*pane, Line(*pane, 0));
        SaveAs("Task");
    }
    // Checked only after all three are added: an entry that also turned up in a neighbouring pane
    // would make the count there 2.
    for (const OXViewPane* pane : {&ToDo(), &Upcoming(), &WorkRecord()})
        ASSERT_EQ(InSight(*pane).size(), 1u) << pane->PaneId();

    const EntryRecord toDo = Stored(InSight(ToDo()).front());
    EXPECT_EQ(toDo.entryDate, Day(2));
    EXPECT_FALSE(toDo.finished);
    const EntryRecord upcoming = Stored(InSight(Upcoming()).front());
    // The page shows Day(2), so an upcoming entry is dated one day later. The notice of one day is
    // what brings it onto this page ahead of its date.
    EXPECT_EQ(upcoming.entryDate, Day(3));
    EXPECT_EQ(upcoming.advanceNotice.count, 1);
    EXPECT_EQ(upcoming.advanceNotice.unit, DateUnit::Day);
    EXPECT_TRUE(Stored(InSight(WorkRecord()).front()).finished);

    // A free slice opened from the keyboard gives an item of one slice.
    Schedule().setFocus();
    // The slice has to lie on the day shown, hence the offset of 2. Its key is made from the
    // minute of the day, 900 for 15:00.
    Schedule().ReloadAtItem(Schedule().KeyOfSlice(At(15, 0, 2).Minute()));
    Press(Qt::Key_Return);
    SaveAs("Call the printer");
    const EntryRecord item = Stored(LineAt(Schedule(), At(15, 0, 2)).entry.id);
    EXPECT_EQ(item.duration.Minutes(), Schedule().TimeSlice());
    EXPECT_EQ(item.type, EntryType::Schedule);
}

TEST_F(DailyPlanner, TheMarksAndTheThumbFollowTheHoursInSight)
{
    // One entry before and one after the hours that the page opens with, so that both marks are on
    // at first. Select All still takes both.
    const EntryId early = AddSchedule(CurrentDatabase(), "Swim", At(6));
    const EntryId late = AddSchedule(CurrentDatabase(), "Concert", At(20));
    OpenDaily();
    EXPECT_TRUE(Schedule().HasItemsAbove() && Schedule().HasItemsBelow());
    SavePicture(Frame(), "daily-planner");
    Trigger(Command::SelectAll);
    EXPECT_EQ(Selection().Count(), 2);

    ASSERT_OK(ReadEntry(CurrentDatabase(), early).DeleteEntry());
    Settle();
    EXPECT_FALSE(Schedule().HasItemsAbove());

    OXScrollBar& bar = Schedule().VerticalScrollBar();
    // The slider has to be held down while it moves, since the tip with the time belongs to the
    // dragging. Position 39 counts half-hour slices from midnight: 39 × 30 = 1170 minutes, which
    // is 19:30.
    bar.setSliderDown(true);
    bar.setSliderPosition(39);
    EXPECT_EQ(TextOf(Schedule(), "scrollTip").toLower(), "7:30 pm");
    bar.setSliderDown(false);
    EXPECT_THAT(InSight(Schedule()), ElementsAre(late));
    EXPECT_FALSE(Schedule().HasItemsBelow());

    // The steps stop at either end: a further step below no slices stays at 0, and one beyond 10
    // minutes stays at 10. The focus stays on the concert although the lines are laid out anew.
    for (const int slice : {60, 0, 0}) {
        Trigger(Command::LessTimeResolution);
        EXPECT_EQ(Schedule().TimeSlice(), slice);
    }
    EXPECT_EQ(Schedule().FocusEntryId(), late);
    for (const int slice : {60, 30, 20, 15, 10, 10}) {
        Trigger(Command::MoreTimeResolution);
        EXPECT_EQ(Schedule().TimeSlice(), slice);
    }
}

TEST_F(DailyPlanner, SelectAllTakesEveryEntryOfEveryPaneInSight)
{
    // The entries cover different ways onto today's page: an occurrence of a series, the middle
    // day of a three-day entry, an overdue task, a call of today, and two entries under a week's
    // notice. Of those, the one 7 days ahead is on the last day that the notice reaches.
    const RecurrencePattern everyDay{.weekdaySet = RecurrencePattern::AllWeekdays};
    const EntryId series = AddSeries(CurrentDatabase(), EntryType::Schedule, "Stand-up", everyDay, At(10, 0, -2));
    const EntryId fair = AddSchedule(CurrentDatabase(), "Trade fair", Day(-1), 0);
    EditEntry(CurrentDatabase(), fair, [](EntryRecord& record) { record.SetMultiDay(Day(-1), Day(1)); });
    const EntryId overdue = AddDue(EntryType::Task, "Send the contract", -3);
    const EntryId soon = AddDue(EntryType::Task, "Book the flight", 1);
    const EntryId lastOfNotice = AddDue(EntryType::Note, "Anniversary", 7);
    for (const EntryId ahead : {soon, lastOfNotice}) {
        EditEntry(CurrentDatabase(), ahead,
                  [](EntryRecord& record) { record.advanceNotice = {.count = 1, .unit = DateUnit::Week}; });
    }
    const EntryId call = AddDue(EntryType::PhoneCall, "Called the bank", 0);
    OpenDaily();
    view->ShowDate(Day(0));

    const auto listedIn = [](const std::vector<OXViewPane*>& panes) {
        std::set<EntryId> ids;
        for (const OXViewPane* pane : panes) {
            // The collector has to stay open while its rows are read, so the handle is kept for
            // the length of the loop. All rows count, also those scrolled out of sight, and the
            // set folds an entry listed in several rows into one.
            const auto held = pane->Collector().Open();
            for (const OXKey& key : pane->Collector().AllRows())
                ids.insert(key.id);
        }
        return ids;
    };
    const auto selected = [] {
        std::set<EntryId> ids;
        for (const ShownEntry& entry : Selection().Entries())
            ids.insert(entry.id);
        return ids;
    };
    ASSERT_THAT(listedIn(view->Panes()),
                testing::UnorderedElementsAre(series, fair, overdue, soon, lastOfNotice, call));
    Trigger(Command::SelectAll);
    EXPECT_EQ(selected(), listedIn(view->Panes()));

    // With one pane enlarged the others are out of sight, and Select All must leave their entries
    // out.
    Click(view->CaptionOf(ToDo().PaneId()), "expand-pane");
    Trigger(Command::SelectAll);
    EXPECT_THAT(selected(), testing::Contains(overdue));
    EXPECT_EQ(selected(), listedIn({&ToDo()}));
}

TEST_F(DailyPlanner, LateInTheDayThePageStillEndsAtMidnight)
{
    AddSchedule(CurrentDatabase(), "Breakfast", At(7));
    Clock::Set(At(23, 50));
    OpenDaily();
    EXPECT_EQ(Schedule().BottomKey()->date, At(24));
    // The last line is midnight itself, so one line fewer than the page holds lies above it. A
    // page of 20 lines, for example, would begin 19 × 30 = 570 minutes before midnight, at 14:30.
    const int linesAboveMidnight = Schedule().PageSize() - 1;
    EXPECT_EQ(Schedule().TopKey()->date, At(0, MinutesPerDay - linesAboveMidnight * Schedule().TimeSlice()));
    EXPECT_TRUE(Schedule().HasItemsAbove());
    // The page begins earlier, but the focus is on the slice of the clock, where Enter adds.
    EXPECT_EQ(Schedule().FocusItem()->key->date, At(23, 30));
    // A taller page gains its lines at the top: midnight stays at the bottom, and the focus stays
    // on its slice.
    view->Window().resize(view->Window().size() + QSize(0, 100));
    Settle();
    EXPECT_EQ(Schedule().BottomKey()->date, At(24));
    EXPECT_EQ(Schedule().FocusItem()->key->date, At(23, 30));
    SavePicture(Frame(), "daily-planner-late");

    // Earlier in the day the slice of the clock comes to the top instead, with 14:10 rounded down
    // to 14:00.
    Clock::Set(At(14, 10));
    Trigger(Command::Today);
    EXPECT_EQ(Schedule().TopKey()->date, At(14));
}

TEST_F(DailyPlanner, TabGoesRoundThePanesAndTheCalendar)
{
    OpenDaily();
    // The null at the end stands for the calendar: it takes the focus, but is no pane of the view.
    for (const OXViewPane* stop : {&ToDo(), &Upcoming(), &WorkRecord(), static_cast<OXViewPane*>(nullptr)}) {
        Press(Qt::Key_Tab);
        EXPECT_EQ(view->ActivePane(), stop);
    }
    // The page follows the calendar with a delay, so the new date is waited for.
    Press(Qt::Key_Right);
    EXPECT_TRUE(QTest::qWaitFor([this] { return view->ViewDate() == Day(1); }));

    Trigger(Command::ToggleCalendarPane);
    // Hiding the calendar while it has the focus hands the focus to the schedule. Going backwards
    // from there then leads straight to the last pane.
    EXPECT_EQ(view->ActivePane(), &Schedule());
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(view->ActivePane(), &WorkRecord());
}

TEST_F(DailyPlanner, ARightClickInAnotherPaneLeavesTheActivePaneItsKeys)
{
    // Two tasks are needed, so that the Down key has a second item to move to.
    AddDue(EntryType::Task, "Call Ann", 0);
    AddDue(EntryType::Task, "Call Bo", 0);
    OpenDaily();
    QTest::mouseClick(&ToDo(), Qt::LeftButton, {}, Line(ToDo(), 0).rect.center());
    ASSERT_EQ(view->ActivePane(), &ToDo());

    QTest::mouseClick(&Upcoming(), Qt::RightButton, {}, Line(Upcoming(), 0).rect.center());
    EXPECT_EQ(view->ActivePane(), &ToDo());
    Press(Qt::Key_Down);
    EXPECT_EQ(ToDo().FocusPlace().item, 1);
}

TEST_F(DailyPlanner, TheArrangementIsKeptWithTheSettings)
{
    OpenDaily();
    CaptionBar& divider = view->CaptionOf(Upcoming().PaneId());
    const int before = divider.y();
    // From 5 to -95 is 100 pixels upwards. The caption is the upper edge of its pane, so Upcoming
    // grows by that much.
    DragMouse(divider, {50, 5}, {50, -95});
    EXPECT_EQ(divider.y(), before - 100);
    // Taken before another pane is enlarged, as this is the arrangement that has to come back
    // after the restore.
    const QRect upcoming = Upcoming().geometry();
    Trigger(Command::MoreTimeResolution);
    Click(view->CaptionOf(ToDo().PaneId()), "expand-pane");
    ASSERT_OK(view->SaveViewSettings("Daily Planner", false));
    view->close();

    OpenDaily();
    EXPECT_EQ(view->ActivePane(), &ToDo());
    EXPECT_TRUE(Schedule().isHidden());
    // The saved state includes the enlarged pane, so the page opens with the schedule hidden. Only
    // the restore shows whether the dragged divider was kept too.
    Click(*view, "restore-pane");
    EXPECT_EQ(Upcoming().geometry(), upcoming);
    EXPECT_EQ(Schedule().TimeSlice(), 20);

    // A divider dragged beyond the page stops short of the caption above it and of the bottom.
    CaptionBar& reopened = view->CaptionOf(Upcoming().PaneId());
    const int pageHeight = view->Page().height();
    DragMouse(reopened, {50, 5}, {50, -2000});
    EXPECT_GT(reopened.y(), view->CaptionOf(Schedule().PaneId()).geometry().bottom());
    EXPECT_LT(reopened.y(), pageHeight / 4);
    DragMouse(reopened, {50, 5}, {50, 2000});
    EXPECT_GT(reopened.y(), pageHeight * 3 / 4);
    EXPECT_GT(Upcoming().height(), 0);
}

TEST_F(DailyPlanner, OddSettingsAreReadOrIgnored)
{
    OXInitFile settings;
    settings.CreateSection("Daily Planner");
    // 45 is not among the slice lengths the view steps through, so it falls back to 30 minutes.
    settings.WriteShort("TimeSlice", 45);
    settings.WriteShort("ZoomMode", -1);
    settings.WriteBool("ShowCalendar", false);
    // The position is stored as text and is read with or without decimals. A negative one is
    // ignored, and the divider takes its usual place at two thirds of the page, for example 400 on
    // a page 600 high.
    settings.WriteString("UpcomingTop", "150");
    settings.WriteString("WorkRecordTop", "-1.000000");
    // Has to be committed before the view opens, because the view takes its settings from there
    // when it does.
    ASSERT_OK(settings.Commit());

    OpenDaily();
    EXPECT_EQ(Schedule().TimeSlice(), 30);
    EXPECT_FALSE(view->EnlargedPane());
    EXPECT_FALSE(view->CalendarPane().isVisible());
    EXPECT_NEAR(view->CaptionOf(Upcoming().PaneId()).y(), 150, 15);
    EXPECT_NEAR(view->CaptionOf(WorkRecord().PaneId()).y(), view->Page().height() * 2 / 3, 5);
}

} // namespace
