/*
 * Checks what the fields of entry dialogs do with typed values, both in a single entry and when
 * several are modified at once. Many checks need the field to be left first, so a step for another
 * field often follows the one that matters. Results are compared twice where it counts: as text in
 * the dialog and, after Save(), as the stored record. Further tests cover pickers, recurrence,
 * deletes that fail and the adding of recipients in a team.
 */
#include "EntryScenario.h"

#include "controls/editor/OXTextEditor.h"
#include "engine/OXDatabase.h"
#include "engine/format/Formatting.h"
#include "engine/series/RecurrenceRule.h"
#include "engine/sql/SqlConnection.h"
#include "engine/tables/NameTable.h"
#include "shell/ShellTexts.h"
#include "support/TestDatabase.h"
#include "support/TestUsers.h"
#include "ui/KVPreferences.h"
#include "ui/OXSmartButton.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

namespace {

using EntryFieldChecks = EntryScenario;

// One case: a new entry is opened by the command, the steps are performed, and the field must then
// show the given text.
struct LeftField {
    Command command;
    /// The last step types into the field that is checked, and the next field is typed into to leave it.
    QStringList steps;
    QString field;
    QString shown;
};

TEST_F(EntryFieldChecks, ALeftFieldShowsItsValueOrWhatWasTyped)
{
    // Computed rather than written out, because it must equal what "+2 w" gives: 14 days after the
    // tests' clock.
    const QString moved = FormatDate(TestNow.AddDays(14), DateStyle::WithWeekday);
    // Readable input is rewritten in the field's own form: priority "0" becomes "High", "12.5"
    // becomes "$12.50", and "90 min" becomes "1:30 Hr", that is 60 + 30 minutes. The cases with
    // unreadable dates, times and priorities enter a good value first, so that there is one to
    // return to.
    const std::vector<LeftField> cases{
        {Command::NewTask, {"priority:0", "date:+1 d"}, "priority", "High"},
        {Command::NewTask, {"date:+2 w", "priority:1"}, "date", moved},
        // A date, a time or a priority that cannot be read gives way to the stored value; a number keeps the text.
        {Command::NewTask, {"priority:Low", "date:+1 d", "priority:urgent", "date:+1 d"}, "priority", "Low"},
        {Command::NewTask, {"date:+2 w", "priority:1", "date:someday", "priority:2"}, "date", moved},
        {Command::NewSchedule, {"begin:10 am", "end:11 am", "begin:soonish", "end:11 am"}, "begin", "10:00 am"},
        {Command::NewExpense, {"amount:12.5", "date:3/12"}, "amount", "$12.50"},
        {Command::NewExpense, {"amount:a dozen", "date:3/12"}, "amount", "a dozen"},
        {Command::NewPhoneCall, {"timerOff", "length:long", "date:3/12"}, "length", "long"},
        {Command::NewPhoneCall, {"timerOff", "length:90 min", "date:3/12"}, "length", "1:30 Hr"},
    };
    for (const LeftField& left : cases) {
        SCOPED_TRACE(left.steps.join(", ").toStdString());
        OXEntryModify& dialog = New(left.command);
        Perform(dialog, left.steps);
        EXPECT_EQ(TextOf(dialog, left.field), left.shown);
        Click(dialog, "cancel");
    }
}

// The alarm is the sign to watch: it must survive the new date, which it would not need to do if
// the date had been emptied.
TEST_F(EntryFieldChecks, AMovedDateInAMultipleModifyIsNoEmptiedOne)
{
    std::vector<EntryId> ids;
    // The two tasks differ in their day, so the dialog has no common date to show.
    for (const int day : {20, 21}) {
        ids.push_back(AddEntry(CurrentDatabase(), EntryType::Task, "Task", [day](EntryRecord& task) {
            task.entryDate = March(day, 0).EndOfDay();
            task.alarmMinute = 8 * MinutesPerHour;
        }));
    }
    Select(ids);
    script.ExpectMessage("Are you sure you want to Modify", Answer::Yes);
    script.ExpectDialog("Modify Tasks", [](QDialog& dialog) {
        // Typing into the priority only serves to leave the date field, and "Unchanged" makes sure
        // that it alters nothing.
        Perform(dialog, {"date:+2 w", "priority:Unchanged"});
        EXPECT_EQ(TextOf(dialog, "date"), FormatDate(TestNow.AddDays(14), DateStyle::WithWeekday));
        Perform(dialog, {"date:unchanged", "priority:Unchanged"});
        EXPECT_EQ(TextOf(dialog, "date"), "Unchanged");
        // The date is moved once more after being taken back, so the stored result comes from the
        // last value typed.
        Perform(dialog, {"date:+2 w", "ok"});
    });
    Trigger(Command::ModifyEntry);
    for (const EntryId id : ids) {
        EXPECT_TRUE(IsSameDay(Stored(id).entryDate, TestNow.AddDays(14)));
        EXPECT_TRUE(Stored(id).HasAlarm());
    }
}

// One case: a value typed into the field of a multiple modify, which is then taken back by typing
// "unchanged".
struct TakenBack {
    EntryType type;
    QString title;
    QString field;
    QString typed;
};

TEST_F(EntryFieldChecks, AChangeToSeveralEntriesIsTakenBackByTypingUnchanged)
{
    const std::vector<TakenBack> cases{
        {EntryType::Task, "Modify Tasks", "priority", "5"},
        {EntryType::Schedule, "Modify Schedules", "begin", "10 am"},
        {EntryType::Schedule, "Modify Schedules", "end", "11 am"},
    };
    for (const TakenBack& test : cases) {
        SCOPED_TRACE(test.field.toStdString());
        std::vector<EntryId> ids;
        // Only the day differs between the two entries; time, duration and priority are alike.
        for (const int day : {20, 21}) {
            ids.push_back(AddEntry(CurrentDatabase(), test.type, "Entry", [day](EntryRecord& entry) {
                entry.entryDate = March(day, 9);
                entry.duration = DurationWord::OfMinutes(30);
                entry.priority = 20;
            }));
        }
        const EntryRecord before = Stored(ids.front());
        Select(ids);
        script.ExpectMessage("Are you sure you want to Modify", Answer::Yes);
        script.ExpectDialog(test.title, [&](QDialog& dialog) {
            Perform(dialog, {test.field + ":" + test.typed, "date:Unchanged"});
            // Shows that the value was accepted at first; otherwise the way back to "Unchanged"
            // would prove nothing.
            EXPECT_NE(TextOf(dialog, test.field), "Unchanged");
            // Any case will do, and the word is shown as the dialog writes it.
            Perform(dialog, {test.field + ":unchanged", "date:Unchanged"});
            EXPECT_EQ(TextOf(dialog, test.field), "Unchanged");
            Click(dialog, "ok");
        });
        Trigger(Command::ModifyEntry);
        // The whole record is compared, so a change to some other field would be noticed too.
        EXPECT_TRUE(Stored(ids.front()) == before);
    }
}

TEST_F(EntryFieldChecks, AMileageTotalFollowsTheMileageAndTheChosenRate)
{
    // The rate is given in cents and is later chosen from the list as "$0.50".
    Preferences().AddMileageRate(50);
    OXEntryModify& dialog = New(Command::NewExpense);
    Perform(dialog, {"expenseType=" + CurrentDatabase().ExpenseTypes().GetName(EntryHeader::MileageExpense),
                     "mileage:120", "rate:0.25", "date:3/12"});
    // 120 miles at 0.25 make 30.00; with the rate of 0.50 chosen below, the same mileage makes
    // 60.00. The total and the amount show the same sum.
    EXPECT_EQ(TextOf(dialog, "total"), "$30.00");
    Perform(dialog, {"rate=$0.50"});
    EXPECT_EQ(TextOf(dialog, "total"), "$60.00");
    EXPECT_EQ(TextOf(dialog, "amount"), "$60.00");
    // An unreadable mileage stays as typed, for OK to point at.
    Perform(dialog, {"mileage:x", "date:3/12"});
    EXPECT_EQ(TextOf(dialog, "mileage"), "x");
    // The total keeps its last value while the mileage cannot be read.
    EXPECT_EQ(TextOf(dialog, "total"), "$60.00");

    // An expense of another kind keeps no mileage.
    Perform(dialog, {"mileage:120"});
    const EntryId id = Save(dialog);
    EXPECT_EQ(Stored(id).expense.mileage, 120);
    Perform(Modify(id), {"expenseType=" + CurrentDatabase().ExpenseTypes().GetName(2), "amount:45"});
    Save(TopDialog());
    // Amounts are stored in cents, so "45" becomes 4500. The mileage fields fall back to their
    // defaults along with the change of expense type.
    EXPECT_EQ(Stored(id).amount, 4500);
    EXPECT_EQ(Stored(id).expense, ExpenseFields());
}

// March has no 32nd, so OK must refuse, keep the dialog open and put the focus back on the date.
TEST_F(EntryFieldChecks, OkChecksAHalfTypedDateItselfAndAClickSelectsTheDate)
{
    OXEntryModify& dialog = New(Command::NewTask);
    // Leaving for OK must not put the stored date back, or OK would save it.
    Perform(dialog, {"date:3/32"});
    Click(dialog, "ok");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.focusWidget()->objectName(), "date");

    // Leaves the date field, so that the click below enters it anew and selects its whole text.
    Perform(dialog, {"priority:5"});
    auto& date = Find<QLineEdit>(dialog, "date");
    QTest::mouseClick(&date, Qt::LeftButton, {}, date.rect().center());
    Settle();
    EXPECT_EQ(date.selectedText(), date.text());
    Click(dialog, "cancel");
}

// The pickers are modal and appear while the key is being handled, so each is announced before the
// key is pressed.
TEST_F(EntryFieldChecks, DownOpensThePickerOfADateOrTime)
{
    OXEntryModify& dialog = New(Command::NewSchedule);
    script.ExpectDialog("Date Selection", [](QDialog& picker) { picker.reject(); });
    QTest::keyClick(&Find(dialog, "date"), Qt::Key_Down);

    // Begin and end are picked together, and the length follows from them.
    Expect("Begin Time and End Time", {"end:11:30 am", "ok"});
    Perform(dialog, {"begin:10 am"});
    QTest::keyClick(&Find(dialog, "end"), Qt::Key_Down);
    EXPECT_EQ(TextOf(dialog, "begin"), "10:00 am");
    EXPECT_EQ(TextOf(dialog, "end"), "11:30 am");
    // From 10:00 to 11:30 are 90 minutes, although no length was ever typed.
    EXPECT_EQ(Stored(Save(dialog)).duration.Minutes(), 90);
}

// No start or end is entered in the recurrence dialog, so both come from defaults: the current day
// of the tests' clock and NoEndDate. The date field is disabled because the recurrence now sets
// the days.
TEST_F(EntryFieldChecks, ARecurringNoteStartsOnTheDayInViewAndNeverEnds)
{
    OXEntryModify& dialog = New(Command::NewNote);
    Expect("Recurring Information", {"interval=Weekly", "everyMonday", "ok"});
    Perform(dialog, {"title:Plants", "recurrence"});
    EXPECT_FALSE(Find(dialog, "date").isEnabled());
    const EntryRecord stored = Stored(Save(dialog));
    EXPECT_TRUE(IsSameDay(stored.rangeBegin, TestNow));
    EXPECT_TRUE(IsSameDay(stored.rangeEnd, NoEndDate));
}

// Four weekdays are chosen to make the text long enough.
TEST_F(EntryFieldChecks, ARecurrenceLongerThanTheDateFieldIsToldInItsTip)
{
    OXEntryModify& dialog = New(Command::NewTask);
    Expect("Recurring Information",
           {"interval=Weekly", "everyMonday", "everyTuesday", "everyWednesday", "everyFriday", "ok"});
    Perform(dialog, {"recurrence"});
    const auto& date = Find<QLineEdit>(dialog, "date");
    EXPECT_FALSE(date.isEnabled());
    // Guards the test itself: if the text did fit the field, the check of the tip would not cover
    // the case meant here.
    EXPECT_GT(date.fontMetrics().horizontalAdvance(date.text()), date.width());
    EXPECT_EQ(date.toolTip(), date.text());

    // Clearing the recurrence shortens the text again, and the tip has to go with it.
    Expect("Recurring Information", {"clear"});
    Perform(dialog, {"recurrence"});
    EXPECT_TRUE(date.toolTip().isEmpty());
    Click(dialog, "cancel");
}

// Date, alarm and advance notice are all set beforehand, so that each can be seen to disappear,
// first in the dialog and then in the stored record.
TEST_F(EntryFieldChecks, FinishingANoteDropsItsFollowUp)
{
    const EntryId id = AddEntry(CurrentDatabase(), EntryType::Note, "Call back", [](EntryRecord& note) {
        note.entryDate = March(20, 0);
        note.alarmMinute = 8 * MinutesPerHour;
        note.advanceNotice = {2, DateUnit::Day};
    });
    OXEntryModify& dialog = Modify(id);
    Perform(dialog, {"finish"});
    EXPECT_EQ(TextOf(dialog, "date"), "None");
    EXPECT_FALSE(Find<OXSmartButton>(dialog, "alarm").IsOn());
    EXPECT_FALSE(Find<OXSmartButton>(dialog, "advanceNotice").IsOn());
    EXPECT_FALSE(Find(dialog, "finish").isEnabled());
    const EntryRecord stored = Stored(Save(dialog));
    EXPECT_FALSE(stored.entryDate.HasDate());
    EXPECT_FALSE(stored.HasAlarm());
    EXPECT_FALSE(stored.advanceNotice.IsSet());
}

TEST_F(EntryFieldChecks, AFailedDeleteKeepsTheEditsAndTheLockIsGivenBack)
{
    const EntryId id = AddEntry(CurrentDatabase(), EntryType::Task, "Old");
    // The trigger makes SQLite abort each delete from the entries table. Being temporary, it
    // belongs to this connection alone and goes away with it.
    ASSERT_OK(CurrentDatabase().Sql().ExecuteScript(
        "CREATE TEMP TRIGGER refuse BEFORE DELETE ON entries BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    OXEntryModify& dialog = Modify(id);
    Perform(dialog, {"note:Edited"});
    // Two messages follow one another: the question, then the report of the failure. The dialog
    // must stay open with the edited note, as the entry still exists.
    script.ExpectMessage("delete this entry?", Answer::Yes);
    script.ExpectMessage("The entry cannot be deleted.");
    Click(dialog, "delete");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(EntryExists(CurrentDatabase(), id));
    EXPECT_EQ(Find<OXTextEditor>(dialog, "note").Text(), "Edited");

    Click(dialog, "cancel");
    // A read for change succeeds only if the cancelled dialog has let go of the entry.
    EXPECT_EQ(OXEntry(CurrentDatabase()).ReadById(id, ReadMode::ForChange), Result::Ok);
}

TEST_F(EntryFieldChecks, AnAddressWithoutAMailProgramSaysHowToSend)
{
    OXEntryModify& dialog = New(Command::NewAddress);
    script.ExpectMessage(text::NoMailProgram);
    // The tab is clicked first because the address and its send button are on that page.
    Perform(dialog, {"#Email / Web", "email1:ann@example.org", "email1Send"});
    Click(dialog, "cancel");
}

// The new schedule, 9:30 to 10:30, collides with the dentist at 9:00 on the same day. OK therefore
// shows the list of conflicts instead of closing the dialog.
TEST_F(EntryFieldChecks, AFailedDeleteOfAConflictIsReportedAndLeavesItFree)
{
    const EntryId dentist = AddSchedule(CurrentDatabase(), "Dentist", March(12, 9));
    OXEntryModify& dialog = New(Command::NewSchedule);
    Perform(dialog, {"date:3/12", "begin:9:30 am", "end:10:30 am", "ok"});
    auto& conflicts = Find<QListWidget>(dialog, "conflicts");
    ASSERT_TRUE(conflicts.isVisible());
    // A row has to be current before "deleteConflict" is clicked, as that is the entry to delete.
    conflicts.setCurrentRow(0);

    ASSERT_OK(CurrentDatabase().Sql().ExecuteScript(
        "CREATE TEMP TRIGGER refuse BEFORE DELETE ON entries BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    script.ExpectMessage("delete this entry?", Answer::Yes);
    script.ExpectMessage("The entry cannot be deleted.");
    Click(dialog, "deleteConflict");
    // The failed delete must not leave the dentist locked, even while the dialog is still open.
    EXPECT_EQ(OXEntry(CurrentDatabase()).ReadById(dentist, ReadMode::ForChange), Result::Ok);
    Click(dialog, "cancel");
}

/// Ann runs the program on a shared database, beside Bob and Cy.
class EntryTeamChecks : public EntryScenario {
protected:
    // The users are added before the program starts, and their numbers are kept as sets for the
    // tests.
    void SetUp() override
    {
        TestDatabase team(DatabaseKind::Network, "team");
        AddUser(team, "Ann");
        m_bob = WhoCatBitSet::OfUser(AddUser(team, "Bob"));
        m_cy = WhoCatBitSet::OfUser(AddUser(team, "Cy"));
        Expect("Database Login", {"userName=Ann", "ok"});
        ASSERT_TRUE(Start({"-x" + team.Path()}));
    }

    // Sets of one member each, which can be joined with | to form the expected recipients.
    WhoCatBitSet m_bob;
    WhoCatBitSet m_cy;
};

// One schedule starts with no recipients and the other with Cy. Adding Bob must give {Bob} and
// {Bob, Cy}; if the choice replaced the old names, Cy would be lost.
TEST_F(EntryTeamChecks, AMultipleModifyAddsToWhoIsNotified)
{
    const std::vector<EntryId> ids{AddSchedule(CurrentDatabase(), "A", March(20, 9)),
                                   AddEntry(CurrentDatabase(), EntryType::Schedule, "B", [this](EntryRecord& meeting) {
                                       meeting.entryDate = March(21, 9);
                                       meeting.recipients = m_cy;
                                   })};
    Select(ids);
    script.ExpectMessage("Are you sure you want to Modify", Answer::Yes);
    script.ExpectDialog("Modify Schedules", [this](QDialog& dialog) {
        // The warning is cancelled the first time, so no assignment dialog is announced and the
        // field stays "Unchanged". Only after Ok does the choice of names follow.
        script.ExpectMessage("Selected names will be added to existing addressees.", Answer::Cancel);
        Perform(dialog, {"mailTo"});
        EXPECT_EQ(TextOf(dialog, "mailToText"), "Unchanged");
        script.ExpectMessage("Selected names will be added to existing addressees.", Answer::Ok);
        ExpectAssignment(m_bob);
        Perform(dialog, {"mailTo"});
        EXPECT_EQ(TextOf(dialog, "mailToText"), "Changed");
        Click(dialog, "ok");
    });
    Trigger(Command::ModifyEntry);
    EXPECT_EQ(Stored(ids[0]).recipients, m_bob);
    EXPECT_EQ(Stored(ids[1]).recipients, m_bob | m_cy);
}

} // namespace
