/*
 * Checks the calendar in its three forms: the single month control, the date selection dialog
 * around it, and the pane of three months that also takes dropped entries. Most steps send real
 * keys and clicks and then compare dates. The CalendarPane fixture connects a test database to the
 * shell, and its Drop helpers check that the pane's answer during a drag agrees with what the drop
 * then does.
 */
#include "controls/calendar/DayColours.h"
#include "controls/calendar/OXCalControl.h"
#include "controls/calendar/OXCalendarDlg.h"
#include "controls/calendar/OXCalendarPane.h"
#include "engine/tables/OXHolidayList.h"
#include "shell/Shell.h"
#include "support/DialogScript.h"
#include "support/TestDatabase.h"
#include "support/Widgets.h"
#include "ui/KVPreferences.h"
#include "ui/Theme.h"

#include <QSignalSpy>
#include <QTest>

namespace {

constexpr PackedDateTime Today = TestNow.StartOfDay();

// Walks back from the selected date for as long as the day before has a valid rectangle. The
// selected date itself must be on show for the result to mean anything.
PackedDateTime FirstShownDay(const OXCalControl& month)
{
    PackedDateTime day = month.Date();
    while (month.DayRect(day.AddDays(-1)).isValid())
        day = day.AddDays(-1);
    return day;
}

// The day has to be on show in this month's grid, since a day outside it has no valid rectangle to
// click.
void ClickDay(OXCalControl& month, PackedDateTime day)
{
    QTest::mouseClick(&month, Qt::LeftButton, {}, month.DayRect(day).center());
}

TEST(Calendar, StartsOnThePreferredWeekdayAndSlidesByWeeks)
{
    // 1 March 2026 is a Sunday, so with weeks starting on Sunday it is also the first cell.
    OXCalendarDlg dialog(nullptr, {2026, 3, 1, NoTime});
    Activate(dialog);
    auto& month = Find<OXCalControl>(dialog);
    EXPECT_EQ(FirstShownDay(month), PackedDateTime(2026, 3, 1));

    // Left goes to 28 February, one row above the grid. The view slides by that one week and does
    // not jump to the start of February.
    QTest::keyClick(&month, Qt::Key_Left);
    EXPECT_EQ(FirstShownDay(month), PackedDateTime(2026, 2, 22));
    EXPECT_EQ(TextOf(dialog, "month"), "February 2026");
    // Six weeks after 28 February is 11 April, the 42nd day counted from 1 March, so a grid of six
    // weeks starting there just holds it.
    for (int week = 0; week < 6; ++week)
        Click(dialog, "nextWeek");
    EXPECT_EQ(dialog.Date(), PackedDateTime(2026, 4, 11));
    EXPECT_EQ(FirstShownDay(month), PackedDateTime(2026, 3, 1));

    // With weeks starting on Monday, 1 March is the last day of the week that begins on 23
    // February. The open dialog must take up the changed preference.
    Preferences().SetFirstDayOfWeek(Weekday::Monday);
    QTest::keyClick(&month, Qt::Key_Home);
    EXPECT_EQ(FirstShownDay(month), PackedDateTime(2026, 2, 23));
}

TEST(Calendar, EndsWithTheYearsCovered)
{
    OXCalendarDlg dialog(nullptr, {LastYear, 12, 30});
    Activate(dialog);
    auto& month = Find<OXCalControl>(dialog);
    // A week after 30 December would pass the last year covered, so the date stops at the 31st.
    // The click near the corner must not choose a day, which would close the dialog.
    QTest::keyClick(&month, Qt::Key_Down);
    QTest::mouseClick(&month, Qt::LeftButton, {}, month.rect().bottomRight() - QPoint(10, 10));
    EXPECT_EQ(dialog.Date(), PackedDateTime(LastYear, 12, 31));
    EXPECT_TRUE(dialog.isVisible());
}

TEST(Calendar, PickerAnswersWithTheChosenDayOrNothing)
{
    const std::pair<DialogScript::Step, std::optional<PackedDateTime>> cases[] = {
        {[](QDialog& dialog) {
             // 2 July is one of the days shown after the end of June, and a click on it is an
             // answer like any other.
             ClickDay(Find<OXCalControl>(dialog), {2030, 7, 2});
         },
         PackedDateTime(2030, 7, 2)},
        {[](QDialog& dialog) { Click(dialog, "today"); }, Today},
        {[](QDialog& dialog) { QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape); }, std::nullopt},
        {[](QDialog& dialog) {
             // A release without its press, as when Return was pressed before the dialog opened,
             // must not confirm the date.
             QTest::keyRelease(dialog.focusWidget(), Qt::Key_Return);
             dialog.close();
         },
         std::nullopt},
    };
    DialogScript script;
    for (const auto& [step, expected] : cases) {
        // The step has to be set up first, because PickDate returns only after its dialog has
        // closed.
        script.ExpectDialog("Date Selection", step);
        EXPECT_EQ(PickDate(nullptr, {2030, 6, 15}), expected);
    }
}

class CalendarPane : public testing::Test {
protected:
    CalendarPane()
    {
        shell.SetDatabase(&database);
        pane.resize(pane.sizeHint());
        Activate(pane);
    }

    // Calls DropEntry even when CanDrop refused, to prove that both agree. Cancelled is the result
    // of a refused drop, while an error such as EntryInUse comes after an accepted one.
    Result Drop(const ShownEntry& entry, QPoint screenPoint)
    {
        const EntryDrag drag{screenPoint, entry};
        const bool accepted = pane.CanDrop(drag) == DropEffect::Move;
        const Result result = pane.DropEntry(drag);
        EXPECT_EQ(accepted, result != Result::Cancelled);
        return result;
    }

    // Works only while the pane still starts at Today's month, and within the same year. For 8 May
    // with Today in March the index is 5 - 3 = 2.
    Result Drop(const ShownEntry& entry, PackedDateTime day)
    {
        const OXCalControl& month = pane.Month(day.Month() - Today.Month());
        return Drop(entry, month.mapToGlobal(month.DayRect(day).center()));
    }

    // The shell keeps a pointer to the database, which is declared first and so is destroyed last.
    TestDatabase database;
    Shell shell;
    OXCalendarPane pane{Today, nullptr};
};

TEST_F(CalendarPane, KeepsThreeConsecutiveMonthsAroundTheDate)
{
    // The months move no further than needed. April and May 2026 fit behind March, January 2027
    // becomes the last of three after November, and an earlier date becomes the first.
    const std::pair<PackedDateTime, int> firstMonthAfter[] = {
        {{2026, 4, 20}, 3}, {{2026, 5, 20}, 3}, {{2027, 1, 5}, 11}, {Today, 3}, {{2025, 12, 1}, 12}};
    for (const auto& [date, firstMonth] : firstMonthAfter) {
        pane.SetDate(date);
        EXPECT_EQ(pane.Month(0).Date().Month(), firstMonth);
    }

    // The third month is now February, whose grid also shows the first days of March. Choosing one
    // of them slides the pane on by a month.
    ClickDay(pane.Month(2), {2026, 3, 3});
    EXPECT_EQ(pane.Date(), PackedDateTime(2026, 3, 3));
    EXPECT_EQ(pane.Month(0).Date().Month(), 1);

    // This height leaves room for one month, which must then be the one with the date and not
    // January.
    pane.resize(pane.width(), pane.Month(1).y());
    EXPECT_EQ(pane.Month(0).Date(), pane.Date());
}

TEST_F(CalendarPane, TellsItsViewOnceAfterARunOfKeys)
{
    QSignalSpy settled(&pane, &OXCalendarPane::DateSettled);
    for (int press = 0; press < 3; ++press)
        pane.KeyDown(Qt::Key_Right);
    // Runs the event loop until the signal comes. Three presses may cause one signal, carrying the
    // final date.
    ASSERT_TRUE(settled.wait());
    ASSERT_EQ(settled.size(), 1);
    EXPECT_EQ(settled[0][0].value<PackedDateTime>(), Today.AddDays(3));

    pane.FollowDate({2026, 5, 20});
    EXPECT_FALSE(pane.KeyDown(Qt::Key_Shift));
    EXPECT_FALSE(pane.KeyDown(Qt::Key_Tab));
    EXPECT_EQ(pane.Date(), PackedDateTime(2026, 5, 20));
    EXPECT_EQ(pane.Month(2).Date(), pane.Date());
}

TEST_F(CalendarPane, KeysMoveFromTheMarkedDayInWhicheverMonth)
{
    // FollowDate leaves March in front, so the marked day is in the third month. The key must
    // count from there, and it then brings May to the front.
    pane.FollowDate({2026, 5, 20});
    ASSERT_EQ(pane.Month(0).Date().Month(), 3);
    EXPECT_TRUE(pane.KeyDown(Qt::Key_Right));
    EXPECT_EQ(pane.Date(), PackedDateTime(2026, 5, 21));
    EXPECT_EQ(pane.Month(0).Date(), pane.Date());
    EXPECT_EQ(pane.Month(1).Date().Month(), 6);
}

TEST_F(CalendarPane, ShowsHolidays)
{
    OXHolidayList holidays(database);
    ASSERT_OK(holidays.Lock());
    ASSERT_TRUE(holidays.AddHoliday({.name = "Founders' Day", .vacationDay = true, .dates = {Today}}));
    ASSERT_OK(holidays.WriteChanges());
    EXPECT_EQ(ColorOfDay(Today), Theme::Red);
    EXPECT_EQ(HolidayName(Today), "Founders' Day");
    pane.SetHighlighted(true);
    SavePicture(pane, "calendar-pane");
    OXCalendarDlg dialog(nullptr, Today.AddDays(8));
    SavePicture(dialog, "date-selection");
}

TEST_F(CalendarPane, DropMovesAnEntryOnlyOntoADay)
{
    const ShownEntry meeting{AddSchedule(database, "Meeting", TestNow), EntryType::Schedule};
    // This point is in the heading above the days. The next drop is over a day but carries a
    // message, and both must leave the entry alone.
    EXPECT_EQ(Drop(meeting, pane.Month(0).mapToGlobal(QPoint(20, 5))), Result::Cancelled);
    EXPECT_EQ(Drop({meeting.id, EntryType::Message}, Today.AddDays(1)), Result::Cancelled);
    EXPECT_EQ(ReadEntry(database, meeting.id).Record().entryDate, TestNow);

    EXPECT_OK(Drop(meeting, PackedDateTime(2026, 5, 8)));
    // A drop changes the day and keeps the minute of the day.
    EXPECT_EQ(ReadEntry(database, meeting.id).Record().entryDate, PackedDateTime(2026, 5, 8, TestNow.Minute()));

    // Holding the entry open for change is what makes the next drop fail with EntryInUse.
    const OXEntry beingEdited = ReadEntry(database, meeting.id, ReadMode::ForChange);
    EXPECT_EQ(Drop(meeting, Today), Result::EntryInUse);
}

TEST_F(CalendarPane, FinishedTaskIsRedatedInThePastAndReopenedLater)
{
    const auto finish = [](EntryRecord& record) {
        record.entryDate = {2026, 2, 2, NoTime};
        record.finished = true;
        record.finishedOn = Today;
    };
    const ShownEntry task{AddEntry(database, EntryType::Task, "Report", finish), EntryType::Task};

    // On a past day a finished task stays finished and just its finishing day moves; the entry
    // date remains in February. On today it is reopened, loses its finishing day and is dated to
    // the end of the day.
    ASSERT_OK(Drop(task, Today.AddDays(-1)));
    EntryRecord record = ReadEntry(database, task.id).Record();
    EXPECT_TRUE(record.finished && IsSameDay(record.finishedOn, Today.AddDays(-1)));
    EXPECT_EQ(record.entryDate.Month(), 2);

    ASSERT_OK(Drop(task, Today));
    record = ReadEntry(database, task.id).Record();
    EXPECT_FALSE(record.finished || record.finishedOn.HasDate());
    EXPECT_EQ(record.entryDate, Today.EndOfDay());
}

TEST_F(CalendarPane, DroppedOccurrenceLeavesItsSeries)
{
    const EntryId series =
        AddSeries(database, EntryType::Schedule, "Stand-up", {.weekdaySet = RecurrencePattern::AllWeekdays}, TestNow);
    // The dragged entry names the series and the day of one occurrence, so that occurrence alone
    // moves.
    ASSERT_OK(Drop({series, EntryType::Schedule, Today.AddDays(7), true}, Today.AddDays(9)));

    const OXEntry rest = ReadEntry(database, series);
    EXPECT_TRUE(rest.IsOccurrence(Today));
    EXPECT_FALSE(rest.IsOccurrence(Today.AddDays(7)));
    // The moved occurrence is now an entry of its own, linked from the series and still at the
    // original time. The size is asserted first because the next line reads element 0.
    ASSERT_EQ(rest.GetLinkedIds().size(), 1u);
    EXPECT_EQ(ReadEntry(database, rest.GetLinkedIds()[0]).Record().entryDate, TestNow.AddDays(9));
}

} // namespace
