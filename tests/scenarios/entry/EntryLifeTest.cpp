/*
 * Drives whole entry dialogs as a user would, then compares the stored records with what was
 * typed, answered or cancelled. Modify and New open a dialog, Perform works through a list of
 * actions on it, and Save ends it and gives back the entry's id. A message or modal dialog has to
 * be announced to the script before the step that raises it, because that step does not return
 * until it is answered. The last tests change several selected entries in one dialog and use a
 * fixture of their own.
 */
#include "EntryScenario.h"

#include "controls/editor/OXTextEditor.h"
#include "engine/format/Formatting.h"
#include "entry/StartEntryDialog.h"
#include "support/TestUsers.h"

#include <QApplication>
#include <QTest>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

using EntryLife = EntryScenario;

// Cancel drops a change without a question, while closing a changed dialog asks first and follows
// the answer.
TEST_F(EntryLife, CancelDiscardsAndTheCloseButtonAsks)
{
    const EntryId id = AddEntry(CurrentDatabase(), EntryType::Task, "Old");
    Perform(Modify(id), {"note:Cancelled", "cancel"});

    Perform(Modify(id), {"note:Declined"});
    script.ExpectMessage("Saves changes to entry before closing window?", Answer::No);
    EXPECT_TRUE(TopDialog().close());
    // "Old" covers both attempts above, the cancelled one and the declined one.
    EXPECT_EQ(Stored(id).text, "Old");

    Perform(Modify(id), {"note:Kept"});
    script.ExpectMessage("Saves changes to entry before closing window?", Answer::Yes);
    EXPECT_TRUE(TopDialog().close());
    EXPECT_EQ(Stored(id).text, "Kept");

    // Nothing has been entered in this expense, so no question is announced and close() must
    // succeed by itself.
    EXPECT_TRUE(New(Command::NewExpense).close());
    EXPECT_TRUE(EntryDialogs().IsEmpty());
}

TEST_F(EntryLife, SeveralAreOpenAtOnceAndExitSavesThem)
{
    const EntryId first = AddEntry(CurrentDatabase(), EntryType::Task, "First");
    const EntryId second = AddEntry(CurrentDatabase(), EntryType::Note, "Second");
    Perform(Modify(first), {"note:One"});
    Perform(Modify(second), {"note:Two"});
    // This entry already has a dialog, which has to be used again: three calls for two entries
    // leave two dialogs.
    Modify(first);
    EXPECT_EQ(EntryDialogs().All().size(), 2u);

    // One Yes answers for both dialogs; the entries are not asked about one by one.
    script.ExpectMessage("At least one entry is being modified", Answer::Yes);
    Restart();
    EXPECT_EQ(Stored(first).text, "One");
    EXPECT_EQ(Stored(second).text, "Two");
}

TEST_F(EntryLife, ClosingOneRaisesTheNextAndAFailedSaveStopsTheExit)
{
    const EntryId first = AddEntry(CurrentDatabase(), EntryType::Task, "First");
    OXEntryModify& kept = Modify(first);
    // February 30 is no calendar day. A task with such a rangeEnd can be opened in a dialog, but
    // saving it fails.
    EntryEditing::Require().NewEntry(EntryType::Task,
                                     [](OXEntry& task) { task.Record().rangeEnd = PackedDateTime(2026, 2, 30); });
    // The reference is taken now, because TopDialog gives another dialog as soon as the next one
    // opens.
    OXEntryModify& failing = TopDialog();
    // The note is opened last and cancelled at once. The window raised after it is the one opened
    // first, kept, and not failing, which was opened just before the note.
    Click(New(Command::NewNote), "cancel");
    // Window activation arrives through events, so these have to be handled before the active
    // window is read.
    Settle();
    EXPECT_EQ(QApplication::activeWindow(), &kept);
    EXPECT_EQ(EntryDialogs().All().size(), 2u);

    Perform(kept, {"note:Saved"});
    Perform(failing, {"note:Precious"});
    // Yes saves the dialogs in turn. kept is stored and closed, failing reports its error, and the
    // exit is called off with failing still open and in front.
    script.ExpectMessage("At least one entry is being modified", Answer::Yes);
    script.ExpectMessage("The entry cannot be saved.");
    EXPECT_FALSE(Exit());
    EXPECT_EQ(Stored(first).text, "Saved");
    EXPECT_THAT(EntryDialogs().All(), ElementsAre(&failing));
    EXPECT_TRUE(failing.isVisible());
    EXPECT_EQ(QApplication::activeWindow(), &failing);

    // No to saving brings a second question, because the typed text would be lost. Its Yes lets
    // the program end although failing cannot be saved.
    script.ExpectMessage("At least one entry is being modified", Answer::No);
    script.ExpectMessage("Are you sure you want to lose your changes?", Answer::Yes);
    EXPECT_TRUE(Exit());
}

// Here the dialog goes down with the program. The outcome has to match Cancel: the typed note is
// dropped, but the call saved from the address still gets its link.
TEST_F(EntryLife, TheProgramEndsUnderAnOpenDialogAsCancelWould)
{
    const EntryId person = AddAddress(CurrentDatabase(), "Ann", "Lee");
    OXEntryModify& address = Modify(person);
    Perform(address, {"#Phone Calls", "newItem"});
    const EntryId call = Save(TopDialog());
    Perform(address, {"#Notes", "note:Unsaved"});
    ASSERT_EQ(FocusName(), "note");

    // The application goes while the note editor has the focus.
    ASSERT_TRUE(Start());
    EXPECT_EQ(Stored(person).text, "");
    EXPECT_THAT(CurrentDatabase().LinkedEntries(person), ElementsAre(call));
}

TEST_F(EntryLife, AFailedWriteKeepsWhatWasTyped)
{
    EntryEditing::Require().NewEntry(EntryType::Task,
                                     [](OXEntry& task) { task.Record().rangeEnd = PackedDateTime(2026, 2, 30); });
    OXEntryModify& dialog = TopDialog();
    script.ExpectMessage("The entry cannot be saved.");
    Perform(dialog, {"note:Precious", "ok"});
    EXPECT_TRUE(dialog.isVisible());
    // After the failed OK the text still counts as an unsaved change, so closing asks. No ends the
    // dialog without another attempt to save.
    script.ExpectMessage("Saves changes", Answer::No);
    EXPECT_TRUE(dialog.close());
}

TEST_F(EntryLife, ANoteTooLongToShowWholeIsKeptWhole)
{
    // "Rota" comes on top of MaxNoteParagraphs lines of "x", so the note is over the limit
    // whatever its value. A limit of 3 would give four lines of text.
    const QString note = "Rota\n" + QString("x\n").repeated(MaxNoteParagraphs);
    const EntryId id = AddEntry(CurrentDatabase(), EntryType::Task, note);
    // The warning comes while the dialog is being opened, so it is announced before Modify.
    script.ExpectMessage("Max lines exceeded");
    OXEntryModify& dialog = Modify(id);
    script.ExpectMessage("read-only mode");
    // A key that would change the note is answered with a message instead. Saving the shortened
    // text would cut the stored note, so the test changes another field, saves, and compares the
    // full text.
    QTest::keyClick(&Find<OXTextEditor>(dialog, "note"), Qt::Key_Delete);
    Perform(dialog, {"priority:High"});
    Save(dialog);
    EXPECT_EQ(Stored(id).text, note);
    EXPECT_EQ(Stored(id).priority, EntryHeader::HighPriority);
}

TEST_F(EntryLife, DuplicateAddAnotherAndDelete)
{
    const EntryId first = AddEntry(CurrentDatabase(), EntryType::Task, "First",
                                   [](EntryRecord& task) { task.attachments = {{"/tmp/plan.pdf"}}; });
    OXEntryModify& dialog = Modify(first);
    // Duplicate saves the entry with its new priority and then turns the same dialog into one for
    // a new entry. That entry is not stored yet, so there is nothing to delete.
    Perform(dialog, {"priority:High", "duplicate"});
    EXPECT_EQ(dialog.windowTitle(), "Adding Task");
    EXPECT_FALSE(Find(dialog, "delete").isEnabled());
    // Add Another saves the copy and starts an empty entry in the same dialog, with the focus back
    // in the note.
    Perform(dialog, {"note:Copy", "addAnother"});
    EXPECT_EQ(FocusName(), "note");
    const EntryId third = Save(dialog);

    EXPECT_EQ(Stored(first).priority, EntryHeader::HighPriority);
    EXPECT_EQ(Stored(first).text, "First");
    // Ids follow one another here, so third - 1 is the copy saved just before. It has taken over
    // the attachment, while the entry begun by Add Another has none.
    EXPECT_EQ(Stored(third - 1).text, "Copy");
    EXPECT_EQ(Stored(third - 1).attachments.size(), 1u);
    EXPECT_TRUE(Stored(third).attachments.empty());
    EXPECT_TRUE(IsSameDay(Stored(third).entryDate, TestNow));

    script.ExpectMessage("delete this entry?", Answer::No);
    // Declining the question leaves the dialog open with its unsaved "Low".
    Perform(Modify(first), {"priority:Low", "delete"});
    EXPECT_EQ(TextOf(TopDialog(), "priority"), "Low");
    script.ExpectMessage("delete this entry?", Answer::Yes);
    Click(TopDialog(), "delete");
    EXPECT_FALSE(EntryExists(CurrentDatabase(), first));
    EXPECT_TRUE(EntryDialogs().IsEmpty());

    // An entry that no longer exists is reported with the same message as one in use, and no
    // dialog opens for it.
    script.ExpectMessage("Unable to Modify 1 entry(s) - entry in use, or no Modify rights.");
    OpenEntry(first);
    EXPECT_TRUE(EntryDialogs().IsEmpty());
}

TEST_F(EntryLife, AnEntryMadeFromAnotherIsLinkedWhicheverEndsFirst)
{
    // The address itself has not been saved when the call is made from it, so the link has to wait
    // for the address.
    OXEntryModify& address = New(Command::NewAddress);
    Perform(address, {"firstName:Ann", "#Phone Calls", "newItem"});
    const EntryId call = Save(TopDialog());
    Perform(address, {"#Meetings", "newItem"});
    // Now the source ends first: the address is saved while the meeting's dialog is still open,
    // and the meeting's own save has to complete the link.
    const EntryId person = Save(address);
    const EntryId meeting = Save(TopDialog());
    EXPECT_THAT(CurrentDatabase().LinkedEntries(person), ElementsAre(meeting, call));

    Perform(New(Command::NewAddress), {"#Meetings", "newItem"});
    const EntryId orphan = Save(TopDialog());
    // With the meeting saved, the address is on top again. Cancelling it leaves the meeting no
    // address to be linked to.
    Click(TopDialog(), "cancel");
    EXPECT_TRUE(CurrentDatabase().LinkedEntries(orphan).empty());
}

TEST_F(EntryLife, AnotherEntryAddedFromTheSameSourceTakesItsAssignmentsToo)
{
    const WhoCatBitSet clients =
        WhoCatBitSet::Of(WhoCatPart::PersonalNames, AddWhoCat(CurrentDatabase(), {PersonalCategories, "Clients"}).slot);
    const EntryId person = AddAddress(CurrentDatabase(), "Ann", "Lee");
    EditEntry(CurrentDatabase(), person, [&](EntryRecord& address) { address.categories = clients; });
    OXEntryModify& address = Modify(person);
    Perform(address, {"#Phone Calls", "newItem"});
    OXEntryModify& calls = TopDialog();
    // Add Another stores "First" and goes on in the same dialog, still tied to the address, so the
    // second call gets the categories and the link as well.
    Perform(calls, {"note:First", "addAnother", "note:Second"});
    const EntryId second = Save(calls);
    const EntryId first = second - 1;
    // The address has to end before the links are checked, since they are pending until then.
    Save(address);

    EXPECT_EQ(Stored(first).categories, clients);
    EXPECT_EQ(Stored(second).categories, clients);
    EXPECT_THAT(CurrentDatabase().LinkedEntries(person), UnorderedElementsAre(first, second));
}

TEST_F(EntryLife, ACopyOrTheNextEntryStartsFromTheOtherEntrysAssignmentsAgain)
{
    const auto category = [](const char* name) {
        return WhoCatBitSet::Of(WhoCatPart::PersonalNames,
                                AddWhoCat(CurrentDatabase(), {PersonalCategories, name}).slot);
    };
    const WhoCatBitSet client = category("Client");
    const WhoCatBitSet personal = category("Personal");
    const EntryId person = AddEntry(CurrentDatabase(), EntryType::Address, "", [&](EntryRecord& address) {
        address.address.lastName = "Lee";
        address.categories = client;
        address.rights.view = Sharing::Everyone;
    });
    OXEntryModify& address = Modify(person);
    Perform(address, {"#Phone Calls", "newItem"});
    OXEntryModify& call = TopDialog();

    // The user gives each call other categories; the next one, and a copy, start from the address's again.
    for (const char* next : {"addAnother", "duplicate"}) {
        SCOPED_TRACE(next);
        // Every round has to begin with the address's values, although the round before gave its
        // call "Personal".
        EXPECT_EQ(call.Entry().Record().categories, client);
        EXPECT_EQ(call.Entry().Record().rights.view, Sharing::Everyone);
        // Prepares the answer for the "categories" button; the button named by next then saves the
        // call with it.
        ExpectAssignment(personal);
        Perform(call, {"categories", next});
    }
    EXPECT_EQ(call.Entry().Record().categories, client);
    Save(call);
    Save(address);

    std::vector<EntryId> calls = CurrentDatabase().LinkedEntries(person);
    // Sorted by id, the calls stand in the order they were made. The second was saved by Duplicate
    // with "Personal"; the third is the copy, which nobody changed from "Client".
    std::ranges::sort(calls);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(Stored(calls[1]).categories, personal);
    EXPECT_EQ(Stored(calls[2]).categories, client);
}

// Cancel takes back the fields of the address, but not what was done to other entries from its
// pages.
TEST_F(EntryLife, PendingLinksAndDeletionsAreCarriedOutOnCancel)
{
    const EntryId person = AddAddress(CurrentDatabase(), "Ann", "Lee");
    const EntryId lunch = AddSchedule(CurrentDatabase(), "Lunch", March(12, 12));
    ASSERT_OK(CurrentDatabase().LinkEntries(person, lunch));
    OXEntryModify& address = Modify(person);
    Perform(address, {"#Phone Calls", "newItem"});
    const EntryId call = Save(TopDialog());
    // The question is answered when the button is pressed, but the lunch is not deleted until the
    // dialog ends.
    script.ExpectMessage("delete this entry?", Answer::Yes);
    Perform(address, {"#Meetings", "deleteItem"});

    // Another login takes the lunch before the dialog ends, so it cannot be deleted.
    TestDatabase other(CurrentDatabase().Path(), {});
    // held stays in scope to the end of the test, so the lunch is still taken when Cancel tries to
    // delete it.
    const OXEntry held = ReadEntry(other, lunch, ReadMode::ForChange);
    script.ExpectMessage("Unable to Delete 1 entry(s) - entry in use, or no Delete rights.");
    Click(address, "cancel");
    // The link to the lunch is gone even though the lunch itself could not be deleted.
    EXPECT_THAT(CurrentDatabase().LinkedEntries(person), ElementsAre(call));
    EXPECT_TRUE(EntryExists(CurrentDatabase(), lunch));
    EXPECT_EQ(Stored(person).address.firstName, "Ann");
}

TEST_F(EntryLife, AnOccurrenceLeavesItsSeriesOnlyWhenItIsSaved)
{
    OXEntryModify& dialog = New(Command::NewSchedule);
    // "recurrence" below opens this dialog. March 16, 2026 is a Monday, so the series falls on
    // March 16, 23 and 30, the days used from here on.
    Expect("Recurring Information", {"interval=Weekly", "everyMonday", "startDate:3/16", "ok"});
    Perform(dialog, {"note:Planning", "begin:10 am", "end:11 am", "purge", "recurrence"});
    // The pattern now decides the days, so the date cannot be edited by itself.
    EXPECT_FALSE(Find(dialog, "date").isEnabled());
    SavePicture(dialog, "entry-recurring");
    const EntryId series = Save(dialog);
    EXPECT_TRUE(Stored(series).keep);
    // Reads the series again at each call, so that an answer does not come from a copy read before
    // a change.
    const auto occursOn = [series](PackedDateTime day) {
        return ReadEntry(CurrentDatabase(), series).IsOccurrence(day);
    };

    // Declining to save leaves the day in its series.
    Expect("Modifying Recurring Entry", {"single", "ok"});
    // The day passed along names the occurrence, and "single" then opens that day instead of the
    // whole series.
    EXPECT_OK(StartModifyEntry(series, March(23, 0)));
    Perform(TopDialog(), {"note:Declined"});
    script.ExpectMessage("Saves changes", Answer::No);
    TopDialog().close();
    EXPECT_TRUE(occursOn(March(23, 0)));

    // Duplicate saves the day, and then goes on with a copy of it, not of the series.
    Expect("Modifying Recurring Entry", {"single", "ok"});
    EXPECT_OK(StartModifyEntry(series, March(23, 0)));
    OXEntryModify& occurrence = TopDialog();
    // The series runs from 10 to 11 am, so an end at 11:30 makes this day 90 minutes long.
    Perform(occurrence, {"end:11:30 am", "duplicate"});
    ASSERT_TRUE(occurrence.isVisible());
    EXPECT_EQ(TextOf(occurrence, "end"), "11:30 am");
    EXPECT_TRUE(Find(occurrence, "date").isEnabled());
    EXPECT_EQ(TextOf(occurrence, "date"), FormatDate(March(23, 0), DateStyle::WithWeekday));
    // Not beside the original, which would be a conflict.
    Perform(occurrence, {"date:3/24"});
    const EntryId copy = Save(occurrence);
    ASSERT_EQ(CurrentDatabase().LinkedEntries(series).size(), 1u);
    // The changed day is the one entry linked to the series. The copy stands on its own and is not
    // in the list, so front() is the changed day.
    const EntryId changed = CurrentDatabase().LinkedEntries(series).front();
    EXPECT_EQ(Stored(changed).entryDate, March(23, 10));
    EXPECT_EQ(Stored(changed).duration.Minutes(), 90);
    EXPECT_FALSE(occursOn(March(23, 0)));
    EXPECT_NE(copy, changed);
    EXPECT_FALSE(Stored(copy).IsSeries());
    EXPECT_EQ(Stored(copy).entryDate, March(24, 10));
    // Taking out March 23 must leave the rest of the pattern, here the next Monday.
    EXPECT_TRUE(ReadEntry(CurrentDatabase(), series).IsOccurrence(March(30, 0)));
}

TEST_F(EntryLife, AnOccurrenceIsTheOneThePlannerShowsAndKeepsTheAttachments)
{
    // Bit 3 is Wednesday, counted from Sunday as bit 0. March 11 and March 25, 2026 are both
    // Wednesdays.
    constexpr RecurrencePattern Wednesdays{.kind = RecurrenceKind::Weekly, .weekdaySet = 1 << 3};
    const EntryId series = AddSeries(CurrentDatabase(), EntryType::Schedule, "Review", Wednesdays, March(11, 10));
    EditEntry(CurrentDatabase(), series, [](EntryRecord& review) { review.attachments = {{"/tmp/agenda.pdf"}}; });

    // Away from the planners, the first occurrence still to come is proposed. Cancelling lets go of the series.
    script.ExpectDialog("Modifying Recurring Entry", [](QDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, "date"), "3/11/2026");
        Perform(dialog, {"single", "cancel"});
    });
    EXPECT_EQ(StartModifyEntry(series), Result::Cancelled);
    EXPECT_TRUE(EntryDialogs().IsEmpty());
    // The series could not be read for change if the cancelled dialog still held it. probe lets go
    // of it again, because the next part needs the same series.
    OXEntry probe(CurrentDatabase());
    EXPECT_OK(probe.ReadById(series, ReadMode::ForChange));
    probe.Unlock();

    // A planner that shows a day of the series makes that day the proposal, in place of the first
    // one to come.
    OpenView(ViewType::WeeklyPlanner).ShowDate(March(25, 0));
    script.ExpectDialog("Modifying Recurring Entry", [](QDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, "date"), "3/25/2026");
        Perform(dialog, {"single", "ok"});
    });
    EXPECT_OK(StartModifyEntry(series));
    // Asking for the series again brings up the day's dialog, which holds it.
    OXEntryModify& dialog = TopDialog();
    // No choice is announced this time, as the second request must not ask again which occurrence
    // is meant.
    EXPECT_OK(StartModifyEntry(series));
    EXPECT_THAT(EntryDialogs().All(), ElementsAre(&dialog));
    const EntryId copy = Save(dialog);
    EXPECT_EQ(Stored(copy).entryDate, March(25, 10));
    EXPECT_THAT(Stored(copy).attachments, ElementsAre(OXAttachment{"/tmp/agenda.pdf"}));
    EXPECT_THAT(Stored(series).attachments, ElementsAre(OXAttachment{"/tmp/agenda.pdf"}));
}

TEST_F(EntryLife, AnAppointmentBecomesSeveralDaysAndOneAgain)
{
    const EntryId id = AddSchedule(CurrentDatabase(), "Fair", March(20, 9));
    Expect("Multi-day Event", {"startDate:3/20", "endDate:3/22", "ok"});
    Perform(Modify(id), {"multiDay"});
    Save(TopDialog());

    OXEntryModify& dialog = Modify(id);
    // Over several days the date field shows the whole range, and there is no time of day to begin
    // at.
    EXPECT_EQ(TextOf(dialog, "date"), "Mar 20, 2026-Mar 22, 2026");
    EXPECT_FALSE(Find(dialog, "begin").isVisible());
    Expect("Multi-day Event", {"clear"});
    // Clearing has to bring begin back at once, since the next action types in it. The entry
    // returns to the first day of its range, March 20, at 15:00.
    Perform(dialog, {"multiDay", "begin:3 pm"});
    EXPECT_EQ(Stored(Save(dialog)).entryDate, March(20, 15));
    EXPECT_FALSE(Stored(id).IsSeries());
}

// Works on several selected entries in one dialog. Its title depends on the selection: tasks alone
// give "Modify Tasks", tasks and a note "Modify Multiple Entries".
class MultipleModify : public EntryScenario {
protected:
    // step runs inside the dialog and has to end it, or the trigger does not return. Messages that
    // its OK raises are therefore announced within step.
    void Run(const std::vector<EntryId>& ids, const QString& title, const DialogScript::Step& step)
    {
        Select(ids);
        script.ExpectMessage("Are you sure you want to Modify", Answer::Yes);
        script.ExpectDialog(title, step);
        Trigger(Command::ModifyEntry);
    }
};

TEST_F(MultipleModify, OnlyTheChosenFieldsChangeAndTheLockedEntryIsCounted)
{
    const auto category = [](const char* name) {
        return WhoCatBitSet::Of(WhoCatPart::PersonalNames,
                                AddWhoCat(CurrentDatabase(), {PersonalCategories, name}).slot);
    };
    const WhoCatBitSet home = category("Garden");
    const WhoCatBitSet work = category("Launch");
    std::vector<EntryId> ids;
    for (const int day : {20, 21, 22}) {
        ids.push_back(AddEntry(CurrentDatabase(), EntryType::Task, "Task", [&](EntryRecord& task) {
            task.entryDate = March(day, 0).EndOfDay();
            task.categories = home;
        }));
    }
    // locked holds the third task until the test ends, so a run that includes this task cannot
    // change it.
    const OXEntry locked = ReadEntry(CurrentDatabase(), ids[2], ReadMode::ForChange);

    Run(ids, "Modify Tasks", [&](QDialog& dialog) {
        // "categories" raises this dialog and then the assignment. "selectMore" adds to what an
        // entry has: Garden becomes Garden and Launch.
        Expect("Categories", {"selectMore", "ok"});
        ExpectAssignment(work);
        EXPECT_EQ(TextOf(dialog, "categoriesText"), "Unchanged");
        // The date is typed and put back, which leaves priority and categories to be written. The
        // second task therefore stays on March 21.
        Perform(dialog, {"date:4/1", "priority:High", "date:unchanged", "categories"});
        EXPECT_EQ(TextOf(dialog, "categoriesText"), "Changed");
        EXPECT_EQ(TextOf(dialog, "assigneesText"), "Unchanged");
        SavePicture(dialog, "entry-multiple-tasks");
        script.ExpectMessage("Unable to Modify 1 entry(s)");
        Click(dialog, "ok");
    });
    EXPECT_EQ(Stored(ids[1]).priority, EntryHeader::HighPriority);
    EXPECT_EQ(Stored(ids[1]).entryDate.Day(), 21);
    EXPECT_EQ(Stored(ids[1]).categories, home | work);
    EXPECT_EQ(Stored(ids[2]).categories, home);

    // A date typed and taken back changes nothing, so the locked entry is not mentioned.
    const qint64 revision = Stored(ids[1]).revision;
    Run(ids, "Modify Tasks", [](QDialog& dialog) {
        Perform(dialog, {"date:4/2", "priority:Unchanged", "date:Unchanged", "ok"});
    });
    EXPECT_EQ(Stored(ids[1]).revision, revision);

    // The note takes the place of the locked task, so the selection now mixes types and holds no
    // locked entry.
    ids.back() = AddEntry(CurrentDatabase(), EntryType::Note, "Note");
    Run(ids, "Modify Multiple Entries", [&](QDialog& dialog) {
        // "deselect" takes the picked category away: Garden and Launch becomes Launch.
        Expect("Categories", {"deselect", "ok"});
        ExpectAssignment(home);
        // "+2 w" gives one day for all and is not added to each entry's own date. March 20 and 21
        // would have become April 3 and 4, not a 25th.
        Perform(dialog, {"categories", "date:+2 w", "ok"});
    });
    EXPECT_EQ(Stored(ids[0]).categories, work);
    // A move is a date like any other: it clears no date.
    for (const EntryId id : ids)
        EXPECT_EQ(Stored(id).entryDate.Day(), 25);

    // An empty date is a value and clears the field, unlike "Unchanged", which leaves it alone.
    Run(ids, "Modify Multiple Entries", [](QDialog& dialog) { Perform(dialog, {"date:", "ok"}); });
    EXPECT_FALSE(Stored(ids[0]).entryDate.HasDate());

    // The note is dropped, since the rest is about finishing tasks.
    ids.pop_back();

    // Tasks are finished from their list. Among finished ones, the dialog changes when they were finished.
    for (const EntryId id : ids)
        ASSERT_OK(ReadEntry(CurrentDatabase(), id, ReadMode::ForChange).FinishTask());
    OpenView(ViewType::TaskList).RunViewCommand(Command::ShowFinishedTasks);
    // Noted before the run, so that the last check can tell a change of finishedOn from one of the
    // entry's date.
    const PackedDateTime due = Stored(ids[1]).entryDate;
    Run(ids, "Modify Finished Tasks", [](QDialog& dialog) {
        EXPECT_FALSE(Find(dialog, "finish").isEnabled());
        EXPECT_EQ(TextOf(dialog, "finishedOn"), "Unchanged");
        Perform(dialog, {"finishedOn:3/5", "ok"});
    });
    EXPECT_EQ(Stored(ids[1]).finishedOn.Day(), 5);
    EXPECT_TRUE(Stored(ids[1]).finished);
    EXPECT_EQ(Stored(ids[1]).entryDate, due);
}

TEST_F(MultipleModify, ReplacingAllCategoriesLeavesOnlyThosePicked)
{
    const auto category = [](const char* name) {
        return WhoCatBitSet::Of(WhoCatPart::PersonalNames,
                                AddWhoCat(CurrentDatabase(), {PersonalCategories, name}).slot);
    };
    const WhoCatBitSet home = category("Garden");
    const WhoCatBitSet work = category("Launch");
    const WhoCatBitSet rest = category("Rest");
    std::vector<EntryId> ids;
    // The notes differ by Rest, which is also among the categories picked. Garden has to go from
    // both, and both have to end with Rest.
    for (const WhoCatBitSet& categories : {home, home | rest}) {
        ids.push_back(AddEntry(CurrentDatabase(), EntryType::Note, "Note",
                               [&](EntryRecord& note) { note.categories = categories; }));
    }
    Run(ids, "Modify Notes", [&](QDialog& dialog) {
        Expect("Categories", {"replaceAll", "ok"});
        ExpectAssignment(work | rest);
        Perform(dialog, {"categories", "ok"});
    });
    for (const EntryId id : ids)
        EXPECT_EQ(Stored(id).categories, work | rest);
}

TEST_F(MultipleModify, TimesMoveOrAreSet)
{
    const std::vector<EntryId> ids{AddSchedule(CurrentDatabase(), "A", March(20, 9)),
                                   AddSchedule(CurrentDatabase(), "B", March(21, 14))};
    // Moving the begin shifts the whole appointment: B goes from 14:00 to 14:30 and keeps its 60
    // minutes.
    Run(ids, "Modify Schedules", [](QDialog& dialog) { Perform(dialog, {"begin:+30 min", "end:Unchanged", "ok"}); });
    EXPECT_EQ(Stored(ids[1]).entryDate, March(21, 14, 30));
    EXPECT_EQ(Stored(ids[1]).duration.Minutes(), 60);

    // 3 am lies before 1 pm, so the end is taken as 3 pm: 13:00 to 15:00 is 120 minutes.
    Run(ids, "Modify Schedules", [](QDialog& dialog) { Perform(dialog, {"begin:1 pm", "end:3 am", "ok"}); });
    EXPECT_EQ(Stored(ids[0]).entryDate, March(20, 13));
    EXPECT_EQ(Stored(ids[0]).duration.Minutes(), 120);
    // The end of several items is picked alone.
    Run(ids, "Modify Schedules", [this](QDialog& dialog) {
        Expect("End Time", {"time:4 pm", "ok"});
        // The Down key opens the End Time dialog announced above. An end at 4 pm makes 180 minutes
        // from 13:00.
        QTest::keyClick(&Find(dialog, "end"), Qt::Key_Down);
        Perform(dialog, {"ok"});
    });
    EXPECT_EQ(Stored(ids[0]).duration.Minutes(), 180);

    const auto addCall = [](int hour) {
        return AddEntry(CurrentDatabase(), EntryType::PhoneCall, "Call", [hour](EntryRecord& call) {
            call.entryDate = March(20, hour);
            call.incoming = true;
            call.callStatus = 3;
            call.callMinutes = 5;
        });
    };
    const std::vector<EntryId> calls{addCall(9), addCall(10)};
    // Only the alarm may change, not the other call fields. It is kept in minutes from midnight,
    // so the call at 10 gets 10 * 60 = 600.
    Run(calls, "Modify Phone Calls", [](QDialog& dialog) { Perform(dialog, {"alarm", "ok"}); });
    const EntryRecord call = Stored(calls[1]);
    EXPECT_EQ(std::tuple(call.alarmMinute, call.incoming, call.callStatus, call.callMinutes),
              std::tuple(600, true, 3, 5));
}

} // namespace
