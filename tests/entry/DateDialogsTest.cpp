/*
 * Runs the recurrence, scope, advance notice, timing and multi-day dialogs on entries and checks
 * the records they leave behind. Many tests describe the user's actions as short strings, which
 * Steps wraps for Run and Perform carries out in order; lambdas take over where a test must look
 * at the open dialog. A dialog that the steps leave open is accepted with OK. Messages and nested
 * dialogs must be registered with script before the action that brings them up. Several tests send
 * one entry through a chain of dialogs, so the order of their blocks matters.
 */
#include "PartsFixture.h"

#include "controls/edits/NumberEdits.h"
#include "entry/dates/CycDeleteDlg.h"
#include "entry/dates/OXAdvNoticeDlg.h"
#include "entry/dates/OXCyclicalInput.h"
#include "entry/dates/OXMultiDayDlg.h"
#include "entry/dates/OXTimingInfoDlg.h"
#include "os/Clock.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QTest>

using enum RecurrenceKind;

namespace {

using DateDialogs = PartsFixture;

constexpr int Last = RecurrencePattern::Last;
// Weekday sets count bits from Sunday as 0, so bit 3 is Wednesday. The weekday member of a pattern
// counts from Sunday as 1 instead, which makes Friday 6 there but bit 5 here.
constexpr RecurrencePattern Wednesdays{.kind = Weekly, .weekdaySet = 1 << 3};

/// "name" clicks a button, "name=text" chooses from a list, and "name:text" types.
void Perform(QDialog& dialog, const QStringList& steps)
{
    for (const QString& step : steps) {
        // The equals sign is tested first, so a step with both signs is a choice from a list. Text
        // after the first separator is kept whole, and "startDate:" gives an empty text, which the
        // tests use to clear a field.
        if (step.contains('='))
            Choose(dialog, step.section('=', 0, 0), step.section('=', 1));
        else if (step.startsWith("day:"))
            Find<QLineEdit>(Find(dialog, "day")).setText(step.section(':', 1));
        else if (step.contains(':'))
            Type(dialog, step.section(':', 0, 0), step.section(':', 1));
        else
            Click(dialog, step);
    }
}

DialogScript::Step Steps(const QStringList& steps)
{
    // The closure keeps its own copy of the list, because the steps run later, when the caller's
    // list may be gone.
    return [steps](QDialog& dialog) { Perform(dialog, steps); };
}

// Asks the rule rather than rangeBegin, because a series may begin on a day that the rule does not
// hit.
QDate FirstDay(const OXEntry& entry)
{
    return entry.Record().Rule(entry.Database().Calendar()).First();
}

} // namespace

TEST_F(DateDialogs, EveryIntervalIsStoredAndSurvivesAnUntouchedOk)
{
    // The edge values show how a day is read: 0 in a month and 91 in a quarter both become Last,
    // while 31 and 90 stay numbers. A weekday that is not chosen is Sunday, stored as 1. February
    // 29 is a valid yearly date.
    const std::pair<QStringList, RecurrencePattern> cases[] = {
        {{"interval=Daily"}, {.kind = Daily, .weekdaySet = 127}},
        {{"interval=Weekly", "everyMonday", "everyFriday"}, {.kind = Weekly, .weekdaySet = 0b100010}},
        {{"interval=Monthly/Date", "day:31"}, {.kind = MonthlyDate, .day = 31}},
        {{"interval=Monthly/Date", "day:0"}, {.kind = MonthlyDate, .day = Last}},
        {{"interval=Quarterly/Date", "day:90"}, {.kind = QuarterlyDate, .day = 90}},
        {{"interval=Quarterly/Date", "day:91"}, {.kind = QuarterlyDate, .day = Last}},
        {{"interval=Monthly/Weekday", "occurrence=Last", "onFriday"},
         {.kind = MonthlyWeekday, .occurrence = Last, .weekday = 6}},
        {{"interval=Quarterly/Wkday", "occurrence=12th"}, {.kind = QuarterlyWeekday, .occurrence = 12, .weekday = 1}},
        {{"interval=Yearly/Date", "yearlyDate:2/29"}, {.kind = YearlyDate, .day = 29, .month = 2}},
        {{"interval=Yearly/Weekday", "occurrence=2nd", "onTuesday", "month=Mar"},
         {.kind = YearlyWeekday, .occurrence = 2, .weekday = 3, .month = 3}},
    };
    for (const auto& [steps, pattern] : cases) {
        SCOPED_TRACE(steps.join(' ').toStdString());
        OXEntry entry = NewEntry(EntryType::Task);
        ASSERT_TRUE(Run(OXCyclicalInput(entry.Record(), nullptr), Steps(steps)));
        EXPECT_EQ(entry.Record().recurrence.Pattern(), pattern);
        EXPECT_EQ(entry.Record().rangeEnd, NoEndDate);

        // The whole record is compared, so an OK without edits has to write back exactly what the
        // dialog read, also where the day was stored as Last.
        const EntryRecord stored = entry.Record();
        Run(OXCyclicalInput(entry.Record(), nullptr), [](QDialog& dialog) { SavePicture(dialog, "recurrence"); });
        EXPECT_EQ(entry.Record(), stored);
    }
}

TEST_F(DateDialogs, ANoteRecursFromTodayWithoutAskingForDates)
{
    OXEntry note = NewEntry(EntryType::Note);
    Run(OXCyclicalInput(note.Record(), nullptr), [](QDialog& dialog) {
        // findChild reports a missing widget as null, so this checks that the date fields do not
        // exist, not merely that they are hidden.
        EXPECT_EQ(dialog.findChild<QWidget*>("startDate"), nullptr);
        EXPECT_EQ(dialog.findChild<QWidget*>("endDate"), nullptr);
        Perform(dialog, {"interval=Bi-Weekly", "everyMonday"});
    });
    EXPECT_EQ(note.Record().recurrence.Kind(), BiWeekly);
    EXPECT_EQ(note.Record().rangeBegin, DateToday().StartOfDay());
    EXPECT_EQ(note.Record().rangeEnd, NoEndDate);
}

TEST_F(DateDialogs, ABiWeeklySeriesMovesOnlyWhenAskedTo)
{
    OXEntry entry = NewEntry(EntryType::Schedule);
    const auto edit = [&](const QStringList& steps) { Run(OXCyclicalInput(entry.Record(), nullptr), Steps(steps)); };
    // March 16, 2026 is a Monday, so the first Friday from there is the 20th.
    edit({"interval=Bi-Weekly", "everyFriday", "startDate:3/16/2026"});
    EXPECT_EQ(FirstDay(entry), QDate(2026, 3, 20));

    // Seen from today, the week of the first Friday is the next one.
    Run(OXCyclicalInput(entry.Record(), nullptr), [](QDialog& dialog) {
        EXPECT_TRUE(Find<QAbstractButton>(dialog, "nextWeek").isChecked());
        SavePicture(dialog, "recurrence-bi-weekly");
    });
    EXPECT_EQ(FirstDay(entry), QDate(2026, 3, 20));
    // The 17th lies in the same week as the 20th, and a new start date alone does not change which
    // of the alternating weeks are used.
    edit({"startDate:3/17/2026"});
    EXPECT_EQ(FirstDay(entry), QDate(2026, 3, 20));
    // This week's Friday is the 13th. Steps of two weeks from it skip the 20th, so the first one
    // after March 17 is the 27th.
    edit({"thisWeek"});
    EXPECT_EQ(FirstDay(entry), QDate(2026, 3, 27));
}

TEST_F(DateDialogs, RefusedRecurrenceLeavesTheEntryAloneAndClearEndsIt)
{
    OXEntry entry = ReadEntry(db, AddSeries(db, EntryType::Task, "Report", Wednesdays, TestNow));
    const EntryRecord before = entry.Record();
    Run(OXCyclicalInput(entry.Record(), nullptr), [&](QDialog& dialog) {
        // Leaving the field with Tab is what reformats the typed date, so the dialog is made
        // active first to have a focus to move.
        Activate(dialog);
        Type(dialog, "startDate", "3/20/2026");
        QTest::keyClick(&Find(dialog, "startDate"), Qt::Key_Tab);
        EXPECT_EQ(TextOf(dialog, "startDate"), "Mar 20, 2026");
        Type(dialog, "endDate", "3/19/2026");
        script.ExpectMessage("End date must follow start date.", Answer::Ok, text::ProductName);
        ExpectRefusal(dialog);
        // An end on the start day itself raises no message. Wednesday was the one day set, so
        // clicking it switches it off, and a weekly rule without a day is refused.
        Perform(dialog, {"endDate:3/20/2026", "everyWednesday"});
        ExpectRefusal(dialog);
        Click(dialog, "cancel");
    });
    EXPECT_EQ(entry.Record(), before);

    // Whatever the steps enter in read-only mode, accepting the dialog must leave the record as it
    // was.
    Run(OXCyclicalInput(entry.Record(), nullptr, EditMode::ReadOnly), [](QDialog& dialog) {
        EXPECT_FALSE(Find(dialog, "clear").isEnabled());
        Perform(dialog, {"interval=Daily", "startDate:3/20/2026"});
    });
    EXPECT_EQ(entry.Record(), before);

    // An empty start is not refused; it means that the series has no lower bound.
    Run(OXCyclicalInput(entry.Record(), nullptr), Steps({"startDate:"}));
    EXPECT_EQ(entry.Record().rangeBegin, NoBeginDate);
    EXPECT_TRUE(Run(OXCyclicalInput(entry.Record(), nullptr), Steps({"clear"})));
    EXPECT_FALSE(entry.Record().IsSeries());
}

TEST_F(DateDialogs, ScopeNeedsADayOfTheSeries)
{
    const OXEntry entry = ReadEntry(db, AddSeries(db, EntryType::Schedule, "Staff meeting", Wednesdays, TestNow));
    // Ask opens its dialog itself and returns the answer, so the steps have to be in place before
    // the call.
    script.ExpectDialog("Deleting Recurring Entry", [&](QDialog& dialog) {
        EXPECT_FALSE(Find(dialog, "allSelected").isEnabled());
        SavePicture(dialog, "recurring-scope");
        // March 19 is a Thursday, which a Wednesday series never hits. The 18th is a Wednesday and
        // passes.
        Perform(dialog, {"future", "date:3/19/2026"});
        script.ExpectMessage("Date not valid for this entry.", Answer::Ok, text::ProductName);
        ExpectRefusal(dialog);
        Perform(dialog, {"date:3/18/2026", "ok"});
    });
    const std::optional<SeriesScope> scope = CycDeleteDlg::Ask(entry, TestNow, ScopePurpose::Delete);
    ASSERT_TRUE(scope);
    EXPECT_EQ(scope->extent, SeriesScope::Extent::FromDay);
    EXPECT_EQ(scope->day, PackedDateTime(2026, 3, 18));

    script.ExpectDialog("Modifying Recurring Entry", [](QDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QWidget*>("future"), nullptr);
        // The unreadable date does not block OK, because the choice of the whole series needs no
        // day.
        Perform(dialog, {"date:nonsense", "all", "ok"});
    });
    EXPECT_EQ(CycDeleteDlg::Ask(entry, TestNow, ScopePurpose::Modify)->extent, SeriesScope::Extent::Series);
}

TEST_F(DateDialogs, AdvanceNoticeKeepsToTheLimitAndTheMode)
{
    OXEntry entry = ReadEntry(db, AddSeries(db, EntryType::Task, "Report", Wednesdays, TestNow));
    // Neither an untouched dialog for several entries nor an edited read-only one may record a
    // change.
    Run(OXAdvNoticeDlg(entry, EditMode::Multiple, nullptr));
    Run(OXAdvNoticeDlg(entry, EditMode::ReadOnly, nullptr), Steps({"notice:3 d"}));
    EXPECT_FALSE(entry.Changes());

    Run(OXAdvNoticeDlg(entry, EditMode::Single, nullptr), [&](QDialog& dialog) {
        // The limit for this weekly series is 7 days. Two weeks are 14 and refused, while one week
        // is exactly 7 and accepted, so the limit itself is allowed.
        Choose(dialog, "notice", "2 Weeks");
        SavePicture(dialog, "advance-notice");
        ExpectRefusal(dialog, "Can't Exceed 7 Day(s).");
        Type(dialog, "notice", "1 w");
    });
    EXPECT_EQ(entry.Record().advanceNotice, (AdvanceNotice{1, DateUnit::Week}));
    EXPECT_EQ(entry.Changes(), EntryChange::AdvanceNotice);
    Run(OXAdvNoticeDlg(entry, EditMode::Single, nullptr), Steps({"notice=No"}));
    EXPECT_FALSE(entry.Record().advanceNotice.IsSet());
}

TEST_F(DateDialogs, ANoticeIsTidiedWhenTheFocusMovesToClearOrHelpButNotToOkOrCancel)
{
    OXEntry entry = NewEntry(EntryType::Task);
    Run(OXAdvNoticeDlg(entry, EditMode::Single, nullptr), [](QDialog& dialog) {
        const QString stored = TextOf(dialog, "notice");
        // Reads the field right after the focus has left it, so the tidying must happen during the
        // focus change and not at OK.
        const auto leaveFor = [&](const char* button, const QString& typed) {
            Type(dialog, "notice", typed);
            Find(dialog, button).setFocus(Qt::TabFocusReason);
            return TextOf(dialog, "notice");
        };
        EXPECT_EQ(leaveFor("clear", "17 d"), "17 Days");
        // An unreadable text falls back to what the dialog showed when it opened, not to the 17
        // Days tidied a moment ago, which was never stored.
        EXPECT_EQ(leaveFor("help", "xyz"), stored);
        // On the way to Cancel the typed text is left alone; it is discarded anyway, and the entry
        // records no change.
        EXPECT_EQ(leaveFor("cancel", "xyz"), "xyz");
        Click(dialog, "cancel");
    });
    EXPECT_FALSE(entry.Changes());
}

TEST_F(DateDialogs, ANoticeForSeveralEntriesIsShownAgainAndTakenBackByUnchanged)
{
    OXEntry pattern = NewEntry(EntryType::Task);
    // Prepares the entry to carry edits meant for several entries. Changes then tells which fields
    // were set, so a field that was not touched can be told from one that was given a value.
    pattern.PrepareMultipleModify();
    Run(OXAdvNoticeDlg(pattern, EditMode::Multiple, nullptr), Steps({"notice:3 d"}));
    EXPECT_EQ(pattern.Changes(), EntryChange::AdvanceNotice);

    Run(OXAdvNoticeDlg(pattern, EditMode::Multiple, nullptr), [](QDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, "notice"), "3 Days");
        // Typing this word must withdraw both the recorded change and the value from the first
        // dialog.
        Type(dialog, "notice", "unchanged");
    });
    EXPECT_FALSE(pattern.Changes());
    EXPECT_FALSE(pattern.Record().advanceNotice.IsSet());
}

TEST_F(DateDialogs, AStartForSeveralTasksIsShownAgainAndTakenBackByUnchanged)
{
    OXEntry pattern = NewEntry(EntryType::Task);
    pattern.PrepareMultipleModify();
    Run(OXTimingInfoDlg(pattern, EditMode::Multiple, nullptr), Steps({"startDate:3/11", "startTime:9 am"}));
    // Date and time share one flag, so setting both still reports a single change.
    EXPECT_EQ(pattern.Changes(), EntryChange::StartDate);

    Run(OXTimingInfoDlg(pattern, EditMode::Multiple, nullptr), [](QDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, "startTime"), "9:00 am");
        // The two spellings show that case does not matter.
        Type(dialog, "startDate", "unchanged");
        Type(dialog, "startTime", "Unchanged");
    });
    EXPECT_FALSE(pattern.Changes());

    // Taking away every task's start is shown as an empty start.
    Run(OXTimingInfoDlg(pattern, EditMode::Multiple, nullptr), Steps({"startDate:"}));
    Run(OXTimingInfoDlg(pattern, EditMode::Multiple, nullptr),
        [](QDialog& dialog) { EXPECT_EQ(TextOf(dialog, "startDate"), ""); });
    // A cleared start still counts as a change, which tells "remove the starts" apart from "leave
    // them as they are".
    EXPECT_EQ(pattern.Changes(), EntryChange::StartDate);
    EXPECT_FALSE(pattern.Record().timing.startedOn.HasDate());
}

TEST_F(DateDialogs, SwitchingTheTimerKeepsTheTimeSpent)
{
    using namespace std::chrono_literals;
    OXEntry task = NewEntry(EntryType::Task);
    // Elapsed counts in tenths of a minute, so 900 stands for 90 minutes.
    const auto minutes = [&] { return task.Record().timing.Elapsed(DateToday()) / 10; };
    const auto edit = [&](const QStringList& steps) {
        Run(OXTimingInfoDlg(task, EditMode::Single, nullptr), Steps(steps));
    };
    const auto type = [&](const QString& text) {
        OXRealTIEdit field;
        field.setText(text);
        return ReadElapsed(field, task);
    };
    // The typed hour and 30 minutes of running timer make 90. The five hours after timerOff do not
    // count.
    ASSERT_TRUE(type("1 h"));
    edit({"timerOn"});
    Clock::Advance(30min);
    edit({"timerOff"});
    Clock::Advance(5h);
    EXPECT_EQ(minutes(), 90);
    // Ten more minutes bring the total from 90 to 100, and the signed entry takes 20 off while the
    // timer is still running. A text that cannot be read is refused and leaves the 80 as they are.
    edit({"timerOn"});
    Clock::Advance(10min);
    ASSERT_TRUE(type("-20 min"));
    EXPECT_FALSE(type("soon"));
    EXPECT_EQ(minutes(), 80);

    task.Record().finished = true;
    Run(OXTimingInfoDlg(task, EditMode::Single, nullptr), [&](QDialog& dialog) {
        SavePicture(dialog, "timing");
        Type(dialog, "startDate", "12/31/1986");
        script.ExpectMessage("Date must be after Jan 1, 1987.", Answer::Ok, text::ProductName);
        ExpectRefusal(dialog);
        // Removing the start also takes back the finished mark and stops the timer, but the 80
        // minutes already spent remain.
        Type(dialog, "startDate", "");
    });
    EXPECT_FALSE(task.Record().finished);
    EXPECT_FALSE(task.Record().timing.IsRunning());
    EXPECT_EQ(minutes(), 80);

    // A start that has a date but no time receives the current minute from an untouched OK, while
    // its date stays March 2.
    task.Record().timing.startedOn = PackedDateTime(2026, 3, 2).WithMinute(NoTime);
    Run(OXTimingInfoDlg(task, EditMode::Single, nullptr));
    EXPECT_EQ(task.Record().timing.startedOn, PackedDateTime(2026, 3, 2).WithMinute(DateToday().Minute()));
}

TEST_F(DateDialogs, TheKeyboardLeadsFromANewIntervalThroughItsPagesToOk)
{
    OXEntry entry = NewEntry(EntryType::Task);
    Run(OXCyclicalInput(entry.Record(), nullptr), [](QDialog& dialog) {
        Activate(dialog);
        // The keys go to the view, because the opened list handles them and not the closed box.
        // Processing events afterwards lets anything queued by the choice, such as a move of the
        // focus, happen before the next check.
        const auto pick = [](QComboBox& list) {
            QTest::keyClick(list.view(), Qt::Key_Down);
            QTest::keyClick(list.view(), Qt::Key_Return);
            QCoreApplication::processEvents();
        };
        auto& interval = Find<QComboBox>(dialog, "interval");
        // A new rule's dialog may have opened this list by itself, and the keys below are meant
        // for the closed box.
        interval.hidePopup();
        interval.setFocus(Qt::TabFocusReason);
        // End selects the last interval, Yearly/Weekday. Tab then has to lead into the occurrence
        // list and open it without a click.
        QTest::keyClick(&interval, Qt::Key_End);
        QTest::keyClick(&interval, Qt::Key_Tab);
        QCoreApplication::processEvents();
        auto& occurrence = Find<QComboBox>(dialog, "occurrence");
        ASSERT_TRUE(occurrence.view()->isVisible());
        pick(occurrence);
        EXPECT_TRUE(Find(dialog, "onSunday").hasFocus());
        // The arrow key goes to the button that has the focus and moves the choice from Sunday to
        // Monday, the weekday 2 expected below.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);

        auto& month = Find<QComboBox>(dialog, "month");
        month.setFocus(Qt::TabFocusReason);
        month.showPopup();
        pick(month);
        EXPECT_TRUE(Find(dialog, "ok").hasFocus());
    });
    // Occurrence and month each moved one step down from their first item, hence 2 for the second
    // occurrence and 2 for February.
    EXPECT_EQ(entry.Record().recurrence.Pattern(),
              (RecurrencePattern{.kind = YearlyWeekday, .occurrence = 2, .weekday = 2, .month = 2}));
}

/// How a key reaches a list that the program has opened, when the window system has left the keyboard with the
/// dialog: the key closes the list as a shortcut first, and then goes to the dialog's focus.
void PressOnOpenList(QDialog& dialog, QComboBox& list, Qt::Key key)
{
    // Qt offers a key as a shortcut override before it sends the press. The focus widget is looked
    // up only after that first event, so the press lands wherever the focus is once the list has
    // reacted.
    QKeyEvent shortcut(QEvent::ShortcutOverride, key, Qt::NoModifier);
    QApplication::sendEvent(list.view(), &shortcut);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(dialog.focusWidget(), &press);
    QCoreApplication::processEvents();
}

TEST_F(DateDialogs, TheListsOfANewRuleOpenOnlyOnceTheDialogIsActiveAndTheirKeysStayWithThem)
{
    // A second window that can take the activation, so that the dialog is open without being
    // active.
    QWidget other;
    OXEntry entry = NewEntry(EntryType::Schedule);
    // Takes the activation away from the dialog, checks that its list stays closed, then gives it
    // back and waits for the list. The return type is spelled out because a deduced one would drop
    // the reference and try to copy the QComboBox, which cannot be copied.
    const auto openedIntervals = [&](QDialog& dialog) -> QComboBox& {
        Activate(other);
        QCoreApplication::processEvents();
        auto& interval = Find<QComboBox>(dialog, "interval");
        EXPECT_FALSE(interval.view()->isVisible()) << "the window manager would take the keys from the list";
        Activate(dialog);
        // The list may open some time after the activation, so this waits while events run instead
        // of looking once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return interval.view()->isVisible(); }));
        return interval;
    };

    OXEntry escaped = NewEntry(EntryType::Schedule);
    Run(OXCyclicalInput(escaped.Record(), nullptr), [&](QDialog& dialog) {
        PressOnOpenList(dialog, openedIntervals(dialog), Qt::Key_Escape);
        EXPECT_TRUE(dialog.isVisible()) << "Escape closes the list, not the dialog";
    });

    Run(OXCyclicalInput(entry.Record(), nullptr), [&](QDialog& dialog) {
        QComboBox& interval = openedIntervals(dialog);
        // Four steps down lead from the initial interval to Monthly/Weekday.
        for (int down = 0; down < 4; ++down)
            QTest::keyClick(interval.view(), Qt::Key_Down);
        PressOnOpenList(dialog, interval, Qt::Key_Return);
        ASSERT_TRUE(dialog.isVisible()) << "Enter chooses the interval, and does not press OK";
        EXPECT_EQ(interval.currentText(), "Monthly/Weekday");

        auto& occurrence = Find<QComboBox>(dialog, "occurrence");
        // The choice of an interval opens this list in turn, again with a possible delay. Its keys
        // must not reach the dialog's OK button either.
        QTRY_VERIFY(occurrence.view()->isVisible());
        QTest::keyClick(occurrence.view(), Qt::Key_Down);
        PressOnOpenList(dialog, occurrence, Qt::Key_Return);
        ASSERT_TRUE(dialog.isVisible());
        EXPECT_EQ(occurrence.currentText(), "2nd");
    });
    // No weekday was picked, so Sunday stays as 1.
    EXPECT_EQ(entry.Record().recurrence.Pattern(),
              (RecurrencePattern{.kind = MonthlyWeekday, .occurrence = 2, .weekday = 1}));
}

TEST_F(DateDialogs, MultiDayStoresOnlyAValidRange)
{
    OXEntry entry = NewEntry(EntryType::Schedule);
    const EntryRecord before = entry.Record();
    Run(OXMultiDayDlg(entry, TestNow, EditMode::Single, nullptr), [&](QDialog& dialog) {
        SavePicture(dialog, "multi-day");
        // The end keeps its preset, which lies before April 3, so moving the start alone makes the
        // range run backwards.
        Type(dialog, "startDate", "4/3/2026");
        script.ExpectMessage("End date must follow start date.", Answer::Ok, text::ProductName);
        ExpectRefusal(dialog);
        Click(dialog, "cancel");
    });
    EXPECT_EQ(entry.Record(), before);

    Run(OXMultiDayDlg(entry, TestNow, EditMode::Single, nullptr), Steps({"startDate:4/3/2026", "endDate:4/5/2026"}));
    // Accepting the stored range again without edits must keep both days.
    Run(OXMultiDayDlg(entry, TestNow, EditMode::Single, nullptr));
    EXPECT_TRUE(entry.IsMultiDay());
    EXPECT_EQ(entry.Record().rangeBegin, PackedDateTime(2026, 4, 3));
    EXPECT_EQ(entry.Record().rangeEnd, PackedDateTime(2026, 4, 5));
    // Clearing takes away the range and leaves an empty length.
    Run(OXMultiDayDlg(entry, TestNow, EditMode::Single, nullptr), Steps({"clear"}));
    EXPECT_FALSE(entry.Record().IsSeries());
    EXPECT_EQ(entry.Record().duration, DurationWord());
}

TEST_F(DateDialogs, ASingleDayKeepsTheItemsTimeLengthAndRecurrence)
{
    OXEntry meeting = ReadEntry(db, AddEntry(db, EntryType::Schedule, "Review", [](EntryRecord& record) {
                                    record.entryDate = TestNow;
                                    record.duration = DurationWord::OfMinutes(90);
                                }));
    // The same start and end make no range: the meeting moves to the 13th, and clear then finds
    // nothing to remove. It keeps its time, 9 * 60 = 540 minutes after midnight, and its length of
    // 90 minutes.
    Run(OXMultiDayDlg(meeting, TestNow, EditMode::Single, nullptr),
        Steps({"startDate:3/13/2026", "endDate:3/13/2026"}));
    Run(OXMultiDayDlg(meeting, TestNow, EditMode::Single, nullptr), Steps({"clear"}));
    EXPECT_EQ(meeting.Record().entryDate, PackedDateTime(2026, 3, 13, 9 * MinutesPerHour));
    EXPECT_EQ(meeting.Record().duration, DurationWord::OfMinutes(90));

    Run(OXMultiDayDlg(meeting, TestNow, EditMode::Single, nullptr),
        Steps({"startDate:3/13/2026", "endDate:3/14/2026"}));
    EXPECT_EQ(meeting.Record().recurrence.word0, 0x00FF);
    // Shrinking a real two-day range to one day is different: the earlier 90 minutes do not come
    // back, and the length is left empty.
    Run(OXMultiDayDlg(meeting, TestNow, EditMode::Single, nullptr), Steps({"endDate:3/13/2026"}));
    EXPECT_FALSE(meeting.Record().IsSeries());
    EXPECT_EQ(meeting.Record().duration, DurationWord());

    OXEntry series = ReadEntry(db, AddSeries(db, EntryType::Schedule, "Staff meeting", Wednesdays, TestNow));
    const EntryRecord before = series.Record();
    // A weekly series is not a multi-day range, so neither an untouched OK nor clear may alter its
    // rule.
    Run(OXMultiDayDlg(series, TestNow, EditMode::Single, nullptr));
    Run(OXMultiDayDlg(series, TestNow, EditMode::Single, nullptr), Steps({"clear"}));
    EXPECT_EQ(series.Record(), before);
}
