/*
 * Types into the entry dialogs of each type, presses OK and compares the stored record, or checks
 * which field keeps the dialog open. Steps are strings: a name with a colon types text, one with
 * an equals sign chooses from a list, one after a hash sign shows a page, and a bare name is
 * clicked. Expect() and the script queue the answers for dialogs and messages that a later step
 * brings up, so they must come before that step. Time moves only where a test lets it pass, which
 * keeps dates and timers exact.
 */
#include "EntryScenario.h"

#include "engine/format/Formatting.h"
#include "engine/tables/DialCodeTable.h"
#include "engine/tables/NameTable.h"
#include "entry/StartEntryDialog.h"
#include "entry/form/TimerSign.h"
#include "entry/pages/EmailPage.h"
#include "support/RecordingTelephone.h"
#include "support/TestUsers.h"
#include "ui/KVPreferences.h"

#include <QApplication>
#include <QTest>

using namespace std::chrono_literals;

namespace {

using EntryFields = EntryScenario;

// One kind of entry: the name for its picture, the command that opens it, what is typed, and the
// record that should come out.
struct TypeCase {
    const char* picture;
    Command command;
    QStringList steps;
    /// Sets every field that the steps should have set.
    RecordEdit expected;
};

// Built at run time and not as a constant, because the names of call statuses and expense types
// are read from the current database.
std::vector<TypeCase> TypeCases()
{
    return {
        {"entry-schedule",
         Command::NewSchedule,
         {"date:3/20", "begin:930", "end:45 min", "purge"},
         [](EntryRecord& r) {
             r.entryDate = March(20, 9, 30);
             r.duration = DurationWord::OfMinutes(45);
             r.keep = false;
         }},
        {"entry-task",
         Command::NewTask,
         {"date:+2 w", "priority:low", "timeSpent:1:30"},
         [](EntryRecord& r) {
             // Two weeks after 3/11 is 3/25. A task has a day but no time of day.
             r.entryDate = PackedDateTime(2026, 3, 25, NoTime);
             r.priority = EntryHeader::LowPriority;
             // 1:30 is 90 minutes and is expected as 900, ten units to the minute.
             r.timing.SetElapsed(900, TestNow);
         }},
        {"entry-note",
         Command::NewNote,
         {"title:Ideas", "date:4/1"},
         [](EntryRecord& r) {
             r.title = "Ideas";
             r.entryDate = PackedDateTime(2026, 4, 1, NoTime);
         }},
        {"entry-call",
         Command::NewPhoneCall,
         {"incoming", "name:Ann Lee", "number:206 555 0142", "numberExtension:31", "date:3/12", "begin:2p", "timerOff",
          "length:7 min", "status=" + CurrentDatabase().CallStatuses().GetName(2), "alarm", "purge"},
         [](EntryRecord& r) {
             r.incoming = true;
             // The number is stored as its parts, without the spaces that were typed.
             r.call = {"Ann Lee", {1, "206", "5550142", "31"}};
             r.entryDate = March(12, 14);
             // The alarm is set without a time of its own and falls on the begin time, 2 pm, which
             // is minute 840.
             r.alarmMinute = 14 * MinutesPerHour;
             r.callMinutes = 7;
             r.callStatus = 2;
             r.keep = false;
         }},
        {"entry-expense",
         Command::NewExpense,
         {"date:3/2/2026", "amount:84.5", "submitted", "location:Ivy", "with:Ann", "purpose:Launch"},
         [](EntryRecord& r) {
             r.entryDate = PackedDateTime(2026, 3, 2, NoTime);
             // Amounts are kept in hundredths, so 84.5 becomes 8450.
             r.amount = 8450;
             r.submitted = true;
             r.expense = {"Ivy", "Ann", "Launch"};
         }},
        {"entry-mileage",
         Command::NewExpense,
         {"location:Ivy", "expenseType=" + CurrentDatabase().ExpenseTypes().GetName(EntryHeader::MileageExpense),
          "mileage:70000", "rate:.67"},
         [](EntryRecord& r) {
             r.expenseType = EntryHeader::MileageExpense;
             // The amount is worked out from the miles and the rate in hundredths: 70000 * 67 =
             // 4690000, or 46900.00.
             r.amount = 70000 * 67;
             // This replaces all expense fields, so the location typed before the type was changed
             // to mileage must not be stored.
             r.expense = {.mileage = 70000, .rate = 67};
         }},
        {"entry-address",
         Command::NewAddress,
         {"firstName:ann",          "lastName:lee",     "initial:Q",
          "salutation:Prof.",       "nickname:Annie",   "jobTitle:Buyer",
          "company:Northwind",      "workLine1:1 Pier", "workLine2:Dock 2",
          "workLine3:Gate 3",       "workCity:Seattle", "workState:wa",
          "workZip:98101",          "workCountry:USA",  "#Home Address",
          "homeLine1:9 Elm",        "homeCity:Kent",    "#Phone Numbers",
          "phone6:425 555 0199 x7", "#Email / Web",     "email4:ann@example.org"},
         [](EntryRecord& r) {
             AddressFields& a = r.address;
             // Names typed in small letters are stored with a capital, and the state "wa" below
             // becomes "WA".
             std::tie(a.firstName, a.lastName, a.initial, a.salutation) = std::tuple("Ann", "Lee", "Q", "Prof.");
             std::tie(a.nickname, a.jobTitle, a.company) = std::tuple("Annie", "Buyer", "Northwind");
             a.work = {{"1 Pier", "Dock 2", "Gate 3"}, "Seattle", "WA", "98101", "USA"};
             a.home = {{"9 Elm"}, "Kent"};
             // Controls are numbered from 1 and the arrays from 0, so phone6 is phones[5] and
             // email4 is emails[3].
             a.phones[5].SetNumber("425 555 0199 x7", {});
             a.emails[3].address = "ann@example.org";
         }},
    };
}

TEST_F(EntryFields, EveryFieldSurvivesSaveRestartAndAnUntouchedOk)
{
    for (const TypeCase& test : TypeCases()) {
        SCOPED_TRACE(test.picture);
        OXEntryModify& dialog = New(test.command);
        Perform(dialog, test.steps);
        Perform(dialog, {"#Custom Fields", "custom12:Twelve", "#Notes", "note:Bring the plans\nand the keys"});
        SavePicture(dialog, test.picture);
        const EntryId id = Save(dialog);

        // The restart makes the record come from storage. The dialog reference is not used after
        // this point, only the id.
        Restart();
        const EntryRecord stored = Stored(id);
        // Starting from the stored record means that only the fields set below are really
        // compared. A field typed in the steps but left out of expected would go unchecked.
        EntryRecord expected = stored;
        test.expected(expected);
        expected.text = "Bring the plans\nand the keys";
        expected.customFields[11] = "Twelve";
        EXPECT_TRUE(stored == expected);

        // Closing asks nothing, and OK changes nothing but the marks of the write.
        EXPECT_TRUE(Modify(id).close());
        Save(Modify(id));
        // Saving writes a new revision and time even when nothing was edited, so these two are
        // taken over before the rest is compared.
        expected.revision = Stored(id).revision;
        expected.modifiedMs = Stored(id).modifiedMs;
        EXPECT_TRUE(Stored(id) == expected);
    }
    // A salutation and a rate that were typed by hand are remembered for later choice.
    EXPECT_TRUE(Preferences().GetSalutations().contains("Prof."));
    EXPECT_TRUE(Preferences().GetMileageRates().contains(67));
}

TEST_F(EntryFields, EveryTextFieldTakesItsWholeLengthAndNoMore)
{
    // A field, the page it is on, or null for the page that opens first, and the number of
    // characters that it takes.
    struct Case {
        Command command;
        const char* tab;
        const char* field;
        int limit;
    };
    const Case cases[] = {
        {Command::NewNote, nullptr, "title", 199},
        {Command::NewPhoneCall, nullptr, "name", 49},
        {Command::NewPhoneCall, nullptr, "number", 20},
        {Command::NewPhoneCall, nullptr, "numberExtension", 9},
        {Command::NewExpense, nullptr, "location", 39},
        {Command::NewExpense, nullptr, "with", 99},
        {Command::NewExpense, nullptr, "purpose", 39},
        {Command::NewAddress, nullptr, "lastName", 39},
        {Command::NewAddress, nullptr, "firstName", 29},
        {Command::NewAddress, nullptr, "initial", 3},
        {Command::NewAddress, nullptr, "salutation", 19},
        {Command::NewAddress, nullptr, "nickname", 19},
        {Command::NewAddress, nullptr, "jobTitle", 39},
        {Command::NewAddress, nullptr, "company", 59},
        {Command::NewAddress, "Home Address", "homeLine3", 39},
        {Command::NewAddress, "Home Address", "homeCity", 24},
        {Command::NewAddress, "Home Address", "homeState", 15},
        {Command::NewAddress, "Home Address", "homeZip", 10},
        {Command::NewAddress, "Home Address", "homeCountry", 24},
        {Command::NewAddress, "Phone Numbers", "phone1", 19},
        {Command::NewAddress, "Phone Numbers", "phone1Extension", 10},
        {Command::NewAddress, "Email / Web", "email1", 100},
        {Command::NewTask, "Custom Fields", "custom1", 40},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.field);
        OXEntryModify& dialog = New(test.command);
        if (test.tab)
            Perform(dialog, {QString('#') + test.tab});
        const bool isNumber = QString(test.field).startsWith("phone") || QString(test.field) == "number";
        // Three characters too many are typed, so a title with a limit of 199 gets 202 and must
        // keep 199. Phone fields get digits, and the others get letters.
        Type(dialog, test.field, QString(test.limit + 3, isNumber ? '5' : 'x'));
        EXPECT_EQ(TextOf(dialog, test.field).size(), test.limit);
        Click(dialog, "cancel");
    }
}

TEST_F(EntryFields, EachQuickFillFieldOffersWhatWasStoredInThatField)
{
    AddEntry(CurrentDatabase(), EntryType::Address, {}, [](EntryRecord& r) {
        AddressFields& a = r.address;
        // Company and city both begin with C, so a field that drew on the values of another could
        // offer the wrong word.
        std::tie(a.lastName, a.firstName, a.jobTitle, a.company) = std::tuple("Lastly", "Firstly", "Jobber", "Cobalt");
        std::tie(a.work.city, a.work.state, a.work.zip, a.work.country) =
            std::tuple("Cityton", "Statia", "98", "Kenya");
    });
    AddEntry(CurrentDatabase(), EntryType::PhoneCall, {}, [](EntryRecord& r) {
        r.call.name = "Nathan";
        // Stored from "555 0100" but offered below as "555-0100", in the form in which numbers are
        // shown.
        r.call.phone.SetNumber("555 0100", {});
    });
    const std::tuple<Command, const char*, const char*, QString> cases[] = {
        {Command::NewAddress, nullptr, "lastName", "Lastly"},
        {Command::NewAddress, nullptr, "firstName", "Firstly"},
        {Command::NewAddress, nullptr, "jobTitle", "Jobber"},
        {Command::NewAddress, nullptr, "company", "Cobalt"},
        {Command::NewAddress, "Work Address", "workCity", "Cityton"},
        {Command::NewAddress, "Work Address", "workState", "Statia"},
        {Command::NewAddress, "Work Address", "workZip", "98"},
        {Command::NewAddress, "Work Address", "workCountry", "Kenya"},
        {Command::NewPhoneCall, nullptr, "name", "Nathan"},
        {Command::NewPhoneCall, nullptr, "number", "555-0100"},
    };
    for (const auto& [command, tab, field, stored] : cases) {
        SCOPED_TRACE(field);
        OXEntryModify& dialog = New(command);
        if (tab)
            Perform(dialog, {QString('#') + tab});
        // Only the first character is typed, and the rest has to come from the entries stored
        // above.
        Type(dialog, field, stored.left(1));
        EXPECT_EQ(TextOf(dialog, field), stored);
        Click(dialog, "cancel");
    }
}

TEST_F(EntryFields, ANoteThatSaysUnspecifiedIsStoredEmpty)
{
    const EntryId id = AddEntry(CurrentDatabase(), EntryType::Note, "Agenda");
    // The word stands for an empty note whatever its case. TheNoteZoomsAndEscapeLeavesIt uses it
    // in small letters.
    Perform(Modify(id), {"note:UNSPECIFIED."});
    Save(TopDialog());
    EXPECT_EQ(Stored(id).text, "");
}

TEST_F(EntryFields, AnAppointmentIsTypedAndSavedWithoutTheMouse)
{
    OXEntryModify& dialog = New(Command::NewSchedule);
    // Sends each key to whatever has the focus at that moment, so a shortcut or Tab that goes to
    // the wrong field makes the next text land there too.
    const auto press = [](int key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    };
    QTest::keyClicks(QApplication::focusWidget(), "Dentist");
    press(Qt::Key_D, Qt::AltModifier);
    for (const char* text : {"3/13", "2p", "330"}) {
        QTest::keyClicks(QApplication::focusWidget(), text);
        press(Qt::Key_Tab);
    }
    press(Qt::Key_N, Qt::AltModifier);
    // "330" is typed without am or pm and is read as the afternoon, since the appointment begins
    // at 2 pm.
    EXPECT_EQ(TextOf(dialog, "end"), "3:30 pm");
    // Returning to the note must leave its text unselected with the cursor at the end, or this
    // would replace "Dentist".
    QTest::keyClicks(QApplication::focusWidget(), " Lee");
    press(Qt::Key_Return, Qt::ControlModifier);

    const EntryRecord stored = Stored(dialog.Entry().Id());
    EXPECT_EQ(stored.text, "Dentist Lee");
    EXPECT_EQ(stored.entryDate, March(13, 14));
    EXPECT_EQ(stored.duration.Minutes(), 90);
}

// The appointment runs from 9 to 10 am before each case. An end that is no longer after the begin
// is cleared, an unreadable time leaves the old one, and a morning end before the begin is taken
// for the evening if that puts it in order.
TEST_F(EntryFields, BeginAndEndKeepEachOtherInOrder)
{
    const std::tuple<QStringList, const char*, const char*> cases[] = {
        {{"begin:9:30 am"}, "9:30 am", "10:00 am"},
        {{"begin:11 am"}, "11:00 am", "None"},
        {{"begin:+15 min"}, "9:15 am", "10:00 am"},
        {{"begin:"}, "None", "None"},
        {{"begin:soon"}, "9:00 am", "10:00 am"},
        {{"begin:2 pm", "end:9 am"}, "2:00 pm", "9:00 pm"},
        {{"begin:2 pm", "end:1 pm"}, "2:00 pm", "None"},
        {{"end:midnight"}, "9:00 am", "Midnight"},
        {{"begin:11:30 am", "end:11 am"}, "11:30 am", "11:00 pm"},
        {{"end:9 am"}, "9:00 am", "None"},
    };
    const EntryId id = AddSchedule(CurrentDatabase(), "Review", March(20, 9));
    for (const auto& [steps, begin, end] : cases) {
        SCOPED_TRACE(steps.join(' ').toStdString());
        OXEntryModify& dialog = Modify(id);
        // The click on purge moves on from the last field, so that what was typed there has been
        // taken in before the texts are read.
        Perform(dialog, steps + QStringList{"purge"});
        EXPECT_EQ(TextOf(dialog, "begin"), begin);
        EXPECT_EQ(TextOf(dialog, "end"), end);
        Click(dialog, "cancel");
    }

    // OK straight from the begin field does not take the old end for an evening.
    Perform(Modify(id), {"begin:11 am"});
    // Reading the old end of 10 am as 10 pm would have stored 660 minutes.
    EXPECT_EQ(Stored(Save(TopDialog())).duration.Minutes(), 0);
}

TEST_F(EntryFields, ARefusalKeepsTheDialogOpenOnItsField)
{
    // Steps that OK must refuse, the message it shows with its answer, and the field that must
    // have the focus afterwards. An empty message means that the dialog stays open without asking,
    // and the answer is then unused.
    struct Case {
        Command command;
        QStringList steps;
        QString message;
        Answer answer;
        const char* field;
    };
    const QString mileage = "expenseType=" + CurrentDatabase().ExpenseTypes().GetName(EntryHeader::MileageExpense);
    const Case cases[] = {
        {Command::NewSchedule, {"date:someday"}, {}, {}, "date"},
        {Command::NewSchedule, {"date:3/10"}, "Please note that date is in past.", Answer::Cancel, "date"},
        {Command::NewSchedule, {"begin:2 pm", "end:1 pm"}, "End time must follow start time.", Answer::Ok, "end"},
        {Command::NewTask, {"priority:Z"}, "Allowed priority formats are", Answer::Ok, "priority"},
        {Command::NewTask, {"timeSpent:ages"}, {}, {}, "timeSpent"},
        {Command::NewPhoneCall, {"length:ages", "#Attachments"}, {}, {}, "length"},
        {Command::NewExpense, {}, "Expense amount is zero", Answer::No, "amount"},
        {Command::NewExpense, {mileage, "mileage:far"}, "Please input only numbers.", Answer::Ok, "mileage"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.steps.join(' ').toStdString());
        OXEntryModify& dialog = New(test.command);
        Perform(dialog, test.steps);
        if (!test.message.isEmpty())
            script.ExpectMessage(test.message, test.answer);
        Click(dialog, "ok");
        ASSERT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.focusWidget()->objectName(), test.field);
        // What is typed next goes to the field, not to the view behind the dialog.
        Settle();
        EXPECT_EQ(QApplication::activeWindow(), &dialog);
        Click(dialog, "cancel");
    }

    // The attachments are put into the record before the dialog shows it: a hundred names of a
    // hundred characters each, which is more than can be stored.
    EntryEditing::Require().NewEntry(EntryType::Note,
                                     [](OXEntry& note) { note.Record().attachments.assign(100, {QString(100, 'x')}); });
    script.ExpectMessage("There are too many attachments.");
    Click(TopDialog(), "ok");
    // The refusal also has to switch to the page with the attachments, which hides the note.
    EXPECT_FALSE(Find(TopDialog(), "note").isVisible());
    EXPECT_EQ(TopDialog().focusWidget()->objectName(), "attachments");
}

// It is 9 am on 3/11. The new appointment begins at 8:30, so it is past and also overlaps the
// stand-up, which runs from 8 to 9. One OK brings up both, and the next one saves without
// repeating either.
TEST_F(EntryFields, ThePastAndConflictsAreMentionedOnce)
{
    AddSchedule(CurrentDatabase(), "Stand-up", March(11, 8));
    OXEntryModify& dialog = New(Command::NewSchedule);
    Perform(dialog, {"note:Breakfast", "begin:8:30 am", "end:9:30 am"});
    script.ExpectMessage("Please note that Time is in past.");
    Click(dialog, "ok");
    ASSERT_TRUE(Find(dialog, "conflicts").isVisible());
    EXPECT_EQ(dialog.focusWidget()->objectName(), "conflicts");
    SavePicture(dialog, "entry-conflicts");
    // The inner Save is the second OK. The entry is then opened and saved again, and no message is
    // expected since its time has not changed.
    Save(Modify(Save(dialog)));

    // A time that has passed is only mentioned.
    OXEntryModify& earlier = New(Command::NewSchedule);
    Perform(earlier, {"begin:7 am"});
    script.ExpectMessage("Please note that Time is in past.");
    Save(earlier);

    OXEntryModify& yesterday = New(Command::NewSchedule);
    Perform(yesterday, {"date:3/10", "begin:8 am"});
    // A day before today is worded differently and can be turned down. Answering Ok lets the same
    // save go on, while ARefusalKeepsTheDialogOpenOnItsField answers Cancel.
    script.ExpectMessage("Please note that date is in past.", Answer::Ok);
    Save(Modify(Save(yesterday)));
}

TEST_F(EntryFields, APastDayOfASeriesIsNotNewsUntilItsDateIsChanged)
{
    OXEntryModify& dialog = New(Command::NewSchedule);
    Expect("Recurring Information", {"interval=Weekly", "everyMonday", "startDate:3/2/2026", "ok"});
    Perform(dialog, {"note:Planning", "begin:10 am", "recurrence"});
    // The series begins on 3/2, nine days ago, and is still saved without any message about the
    // past.
    const EntryId series = Save(dialog);

    Expect("Modifying Recurring Entry", {"single", "ok"});
    // Monday 3/9 has passed too, but only its note is edited, so the save asks nothing.
    EXPECT_OK(StartModifyEntry(series, March(9, 0)));
    Perform(TopDialog(), {"note:Minutes"});
    Save(TopDialog());

    Expect("Modifying Recurring Entry", {"single", "ok"});
    EXPECT_OK(StartModifyEntry(series, March(2, 0)));
    OXEntryModify& moved = TopDialog();
    // From one past day to another: it is the change of date that brings the message, not merely
    // that the day has passed.
    Perform(moved, {"date:3/3/2026"});
    script.ExpectMessage("Please note that date is in past.", Answer::Cancel);
    Click(moved, "ok");
    ASSERT_TRUE(moved.isVisible());
    EXPECT_EQ(moved.focusWidget()->objectName(), "date");
    Click(moved, "cancel");
}

// A task without a date has nothing to count a notice from, so setting one fills in the date. A
// notice of two weeks makes it 3/25.
TEST_F(EntryFields, AlarmAndNoticeGiveATaskADateAndGoWithIt)
{
    OXEntryModify& dialog = New(Command::NewTask);
    Expect("Advance Notice", {"notice:2 w", "ok"});
    Expect("Alarm Time", {"time:8 am", "ok"});
    Perform(dialog, {"advanceNotice", "alarm"});
    const EntryId id = Save(dialog);
    EXPECT_EQ(Stored(id).entryDate.Day(), 25);
    EXPECT_EQ(Stored(id).alarmMinute, 8 * MinutesPerHour);

    // The step to the priority makes the dialog take in the empty date before a new one is typed.
    // The alarm and the notice go with the old date, and the new date must not bring them back.
    Perform(Modify(id), {"date:", "priority:1", "date:3/30"});
    Save(TopDialog());
    EXPECT_FALSE(Stored(id).HasAlarm());
    EXPECT_FALSE(Stored(id).advanceNotice.IsSet());
}

TEST_F(EntryFields, ANoticeLongerThanItsSeriesIsPutRightOnOk)
{
    OXEntryModify& dialog = New(Command::NewSchedule);
    // The notice is set while the appointment is still single, when two weeks are allowed. Only
    // the weekly recurrence that follows makes it too long.
    Expect("Advance Notice", {"notice:2 w", "ok"});
    Expect("Recurring Information", {"interval=Weekly", "everyMonday", "startDate:3/16", "ok"});
    Perform(dialog, {"begin:10 am", "advanceNotice", "recurrence"});

    // OK shows the notice again, to be put right, and the next OK saves it.
    script.ExpectMessage("Advanced Notice Can't Exceed 7 Day(s).");
    // One week is exactly the limit of 7 days and is accepted.
    Expect("Advance Notice", {"notice:1 w", "ok"});
    Click(dialog, "ok");
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(Stored(Save(dialog)).advanceNotice, (AdvanceNotice{1, DateUnit::Week}));
}

TEST_F(EntryFields, ATaskIsTimedFinishedAndReopened)
{
    const EntryId id = AddEntry(CurrentDatabase(), EntryType::Task, "Report");
    OXEntryModify& dialog = Modify(id);
    // The timer is started as of 9 am, which is the current time, so only the 20 minutes that pass
    // below are counted.
    Expect("Timing Information", {"startDate:3/11", "startTime:9 am", "timerOn", "ok"});
    Perform(dialog, {"timing"});
    PassTime(20min);
    EXPECT_EQ(TextOf(dialog, "timeSpent"), "20 Min");
    // A leading plus adds to the time already there, so 20 minutes become 30. Finishing then stops
    // the timer, which is why the hour that passes later adds nothing.
    Perform(dialog, {"timeSpent:+10 min", "finish"});
    EXPECT_EQ(TextOf(dialog, "timerState"), "Inactive");
    SavePicture(dialog, "entry-task-finished");
    Save(dialog);

    PassTime(1h);
    EXPECT_EQ(Modify(id).windowTitle(), "Finished Task");
    EXPECT_EQ(TextOf(TopDialog(), "timeSpent"), "30 Min");
    // Emptying the finish date is what reopens the task.
    Perform(TopDialog(), {"finishedOn:"});
    EXPECT_FALSE(Stored(Save(TopDialog())).finished);
}

TEST_F(EntryFields, ACallIsTimedUntilItsTimerIsStopped)
{
    OXEntryModify& dialog = New(Command::NewPhoneCall);
    PassTime(89s);
    const auto& sign = Find<TimerSign>(dialog, "timerSign");
    // Lets half a second pass and tells whether the sign has changed its image meanwhile.
    const auto faceChanges = [&] {
        const bool before = sign.ShowsOtherImage();
        PassTime(500ms);
        return sign.ShowsOtherImage() != before;
    };
    // The sign changes at every second tick, and faster beside another dialog that is or could be timing.
    const bool changed = faceChanges();
    EXPECT_NE(faceChanges(), changed);
    // The timer has run since the dialog opened: 89 seconds and two half seconds in faceChanges()
    // make 90, which is 1.5 minutes.
    EXPECT_EQ(TextOf(dialog, "length"), "1.5 Min");
    OXEntryModify& task = New(Command::NewTask);
    PassTime(500ms);
    EXPECT_TRUE(faceChanges());
    EXPECT_TRUE(faceChanges());
    Click(task, "cancel");

    Perform(dialog, {"timerOff"});
    // Stopping leaves the sign in place with its first image, and only the next call of
    // ShowOnOffState() takes it away.
    EXPECT_TRUE(sign.isVisible());
    EXPECT_FALSE(sign.ShowsOtherImage());
    dialog.ShowOnOffState();
    EXPECT_FALSE(sign.isVisible());
    PassTime(10min);
    const EntryId id = Save(dialog);
    // The timer stopped after about 91.5 seconds. The part of a minute is dropped, and the ten
    // minutes after the stop are not counted.
    EXPECT_EQ(Stored(id).callMinutes, 1);

    // Taking 10 minutes from 1 stops at zero. A negative length would show in the result, which
    // has to be exactly the 3 minutes that pass afterwards.
    Perform(Modify(id), {"length:-10 min", "timerOn"});
    PassTime(3min);
    EXPECT_EQ(Stored(Save(TopDialog())).callMinutes, 3);
}

TEST_F(EntryFields, ACallKeepsALengthOfManyHoursAndRefusesOneTooLongToStore)
{
    OXEntryModify& dialog = New(Command::NewPhoneCall);
    Perform(dialog, {"timerOff", "length:600 h"});
    const EntryId id = Save(dialog);
    // 600 hours are 36000 minutes, more than a signed 16-bit number can hold.
    EXPECT_EQ(Stored(id).callMinutes, 600 * MinutesPerHour);

    constexpr int Longest = std::numeric_limits<qint32>::max();
    EditEntry(CurrentDatabase(), id, [](EntryRecord& call) { call.callMinutes = Longest - 5; });
    OXEntryModify& longest = Modify(id);
    // The factor is widened to 64 bits first, because the largest 32-bit length in tenths no
    // longer fits into 32 bits.
    EXPECT_EQ(TextOf(longest, "length"), FormatFixedPoint((Longest - 5) * qint64(TenthsPerMinute)));
    // Five minutes below the largest value, adding 10 would go past it and is refused. Adding 5
    // afterwards still counts from the old length and lands exactly on the largest value.
    Perform(longest, {"length:+10 min", "ok"});
    EXPECT_TRUE(longest.isVisible());
    EXPECT_EQ(FocusName(), "length");
    Perform(longest, {"length:+5 min"});
    EXPECT_EQ(Stored(Save(longest)).callMinutes, Longest);
}

TEST_F(EntryFields, ANumberIsDialledAsItIsBeingTyped)
{
    ASSERT_OK(ChangeTable(DialCodeTable(CurrentDatabase(), DialCodeScope::User), [](DialCodeTable& codes) {
        codes.Set(1, {"Outside line", "9,"});
    }));
    // Records what would be dialled, and has to exist before the first dial button is clicked.
    RecordingTelephone telephone;
    OXEntryModify& dialog = New(Command::NewAddress);
    Expect("Dial Codes", {"dialCode=Outside line", "ok"});
    // Nothing is saved until after the dialling, so the numbers must come from the fields as they
    // are typed.
    Perform(dialog, {"#Phone Numbers", "phone1:2065550142 x31", "phone1Dial", "phone1DialExtension", "phone1DialCode",
                     "phone2Extension:4#4;ATH", "phone2Dial", "phone3:555-CALL;ATZ", "phone3Dial"});
    SavePicture(dialog, "entry-address-dialled");
    // Signs that a modem would take as commands are not passed on.
    EXPECT_EQ(telephone.dialled, QStringList({"(206) 555-0142", "31", "4#4", "555"}));
    const EntryId id = Save(dialog);
    const AddressFields stored = Stored(id).address;
    // The user's own codes are stored with an offset, so code 1 of the user table becomes
    // FirstUserNumber + 1.
    EXPECT_EQ(stored.phones[0].dialCode, DialCodeTable::FirstUserNumber + 1);
    EXPECT_EQ(stored.phones[1].dialCode, KVPhoneField::DefaultDialCode);
    // What is held back from the telephone is still stored as it was typed.
    EXPECT_EQ(stored.phones[2].localNumber, "555-CALL;ATZ");

    // A code that has been removed since is still the number's until the user chooses another.
    ASSERT_OK(ChangeTable(DialCodeTable(CurrentDatabase(), DialCodeScope::User),
                          [](DialCodeTable& codes) { codes.Set(1, {}); }));
    script.ExpectDialog("Dial Codes", [](QDialog& shown) {
        EXPECT_EQ(TextOf(shown, "dialCode"), "Dial Code 6");
        SavePicture(shown, "entry-dial-code");
        Click(shown, "ok");
    });
    // Queued second, so it answers the dialog of the second phone, while the first phone's dialog
    // is only confirmed.
    Expect("Dial Codes", {"dialCode=No Dial Code", "ok"});
    Perform(Modify(id), {"#Phone Numbers", "phone1DialCode", "phone2DialCode"});
    EXPECT_EQ(Stored(Save(TopDialog())).address.phones[0].dialCode, DialCodeTable::FirstUserNumber + 1);
    // Choosing no code is stored as a value of its own, different from the default that this
    // number had before.
    EXPECT_EQ(Stored(id).address.phones[1].dialCode, KVPhoneField::NoDialCode);
}

TEST_F(EntryFields, TheNoteZoomsAndEscapeLeavesIt)
{
    OXEntryModify& dialog = New(Command::NewNote);
    EXPECT_EQ(FocusName(), "title");
    Perform(dialog, {"note:Draft"});
    // The shortcut goes to the note, which has the focus because it was typed into last.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
    EXPECT_FALSE(Find(dialog, "title").isVisible());
    script.ExpectMessage("Exit Text Field?", Answer::Yes);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Escape leaves the text for the OK button and does not close the dialog.
    EXPECT_EQ(dialog.focusWidget()->objectName(), "ok");
    Perform(dialog, {"note:unspecified."});
    EXPECT_EQ(Stored(Save(dialog)).text, "");
}

// Zooming hides the other controls, and zooming back has to restore each one's own state. The date
// was disabled before, so showing and enabling everything alike would be wrong.
TEST_F(EntryFields, TheNoteZoomGivesBackEachControlAsItWas)
{
    const EntryId id = AddSeries(CurrentDatabase(), EntryType::Note, "Plants",
                                 {.kind = RecurrenceKind::Weekly, .weekdaySet = 1 << 1}, March(2, 0));
    OXEntryModify& dialog = Modify(id);
    Perform(dialog, {"note:Water them"});
    const auto zoom = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier); };
    zoom();
    EXPECT_FALSE(Find(dialog, "date").isVisible());
    EXPECT_FALSE(Find(dialog, "tabs").isVisible());
    EXPECT_TRUE(Find(dialog, "note").isVisible());
    zoom();
    // A series has no date of its own to type.
    EXPECT_TRUE(Find(dialog, "date").isVisible());
    EXPECT_FALSE(Find(dialog, "date").isEnabled());
    EXPECT_TRUE(Find(dialog, "title").isEnabled());
    EXPECT_TRUE(Find(dialog, "tabs").isVisible());
    // The focus stays in the note through both changes, so typing can go on.
    EXPECT_EQ(FocusName(), "note");
    Click(dialog, "cancel");
}

TEST_F(EntryFields, AnAddressOpensOnThePreferredPageAndTellsMailFromWeb)
{
    OXEntryModify& first = Modify(AddAddress(CurrentDatabase(), "Ann", "Lee", "Northwind"));
    EXPECT_EQ(FocusName(), "firstName");
    SavePicture(first, "entry-address-work");
    Perform(first, {"#Phone Numbers", "phone1:206 555 0142", "phone1Extension:31", "phone2:"});
    SavePicture(first, "entry-address-phones");
    Perform(first, {"#Custom Fields"});
    SavePicture(first, "entry-address-custom");

    // What is being typed outlasts the customisation.
    Expect("Phone Number Label", {"label:Desk", "ok"});
    Expect("Address Customization", {"ok"});
    // The second number is typed just before the customisation opens and has not been saved, so
    // reloading the page from the record would lose it.
    Perform(first, {"#Phone Numbers", "phone1Label", "phone2:555 0100", "customize"});
    EXPECT_EQ(TextOf(first, "phone1Label"), "Desk");
    const AddressFields stored = Stored(Save(first)).address;
    EXPECT_EQ(stored.phones[0].label, "Desk");
    EXPECT_EQ(stored.phones[1].localNumber, "5550100");

    // Applies to the dialog opened next, where the email field can be typed into without its page
    // being chosen first.
    Preferences().SetAddressStartPage("Email Addresses");
    Perform(New(Command::NewAddress), {"email1:ann@example.org"});
    SavePicture(TopDialog(), "entry-address-email");

    // Capital letters and a leading space do not matter, and a mail address counts as a web
    // address only with its scheme in front.
    for (const char* web : {"WWW.example.org", " https://example.org", "mailto:ann@example.org"})
        EXPECT_TRUE(LooksLikeUrl(web)) << web;
    // Neither a bare host name nor a colon after a host is enough to make a web address.
    for (const char* other : {"", "ann@example.org", "example.org", "ann@host:25"})
        EXPECT_FALSE(LooksLikeUrl(other)) << other;
}

} // namespace
