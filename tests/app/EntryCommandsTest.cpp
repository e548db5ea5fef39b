/*
 * Runs the commands that act on entries, and the exit of the program, inside a live application. A
 * test first queues on the script the messages and dialogs that it expects, with their answers,
 * then triggers a command or calls Exit(), because the questions come up within that call.
 * Afterwards it compares what the database holds, what is selected and which commands are enabled.
 * A TestDatabase opened on the same path plays another login, and OpenDialog objects play entry
 * dialogs with unsaved changes.
 */
#include "engine/query/OXEntryCollector.h"
#include "sample/SampleDatabase.h"
#include "shell/OXSelectionMgr.h"
#include "shell/Permissions.h"
#include "support/app/AppTest.h"
#include "support/app/ListTest.h"
#include "support/app/OpenDialog.h"

#include <QClipboard>

#include <functional>
#include <memory>

namespace {

using EntryCommandsTest = AppTest;

// The two questions form a chain. Cancel at the first keeps the program open, and No brings up the
// second, where No keeps it open as well and Yes lets it end without saving.
constexpr char SaveQuestion[] = "Do you want to save before exiting application?";
constexpr char LoseQuestion[] = "Are you sure you want to lose your changes?";

TEST_F(EntryCommandsTest, ExitWaitsUntilEveryDialogIsSaved)
{
    // Both objects count as open entry dialogs for as long as they live, which is why each refused
    // exit below still finds them.
    OpenDialog first;
    OpenDialog second;
    script.ExpectMessage(SaveQuestion, Answer::Cancel);
    EXPECT_FALSE(Exit());
    script.ExpectMessage(SaveQuestion, Answer::No);
    script.ExpectMessage(LoseQuestion, Answer::No);
    EXPECT_FALSE(Exit());
    EXPECT_EQ(EntryDialogs().All().size(), 2U);

    // This makes the second dialog refuse to save. Yes then saves and closes the first one, and
    // the exit fails because the second is left over.
    second.valid = false;
    script.ExpectMessage(SaveQuestion, Answer::Yes);
    EXPECT_FALSE(Exit());
    EXPECT_TRUE(first.saved);
    EXPECT_THAT(EntryDialogs().All(), testing::ElementsAre(&second));

    script.ExpectMessage(SaveQuestion, Answer::No);
    script.ExpectMessage(LoseQuestion, Answer::Yes);
    EXPECT_TRUE(Exit());
    EXPECT_FALSE(second.saved);
}

TEST_F(EntryCommandsTest, ADialogThatOpensWhileTheOthersAreSavedWaitsForTheUser)
{
    OpenDialog first;
    std::unique_ptr<OpenDialog> reply;
    // The new dialog is made in the middle of the saving, so the set of open dialogs changes while
    // Exit() works through it. The newcomer must be neither saved nor closed unasked, and it holds
    // up the exit until a second attempt.
    first.whenSaved = [&reply] { reply = std::make_unique<OpenDialog>(); };
    script.ExpectMessage(SaveQuestion, Answer::Yes);
    EXPECT_FALSE(Exit());
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->saved);
    EXPECT_THAT(EntryDialogs().All(), testing::ElementsAre(reply.get()));

    script.ExpectMessage(SaveQuestion, Answer::No);
    script.ExpectMessage(LoseQuestion, Answer::Yes);
    EXPECT_TRUE(Exit());
}

TEST_F(EntryCommandsTest, DeleteSkipsAndReportsAnEntryThatAnotherLoginHolds)
{
    const EntryId first = AddEntry(CurrentDatabase(), EntryType::Note, "one");
    const EntryId held = AddEntry(CurrentDatabase(), EntryType::Task, "two");
    const EntryId last = AddSchedule(CurrentDatabase(), "three", TestNow);
    TestDatabase other(CurrentDatabase().Path(), {});
    // The entry read for change keeps its lock for as long as this object lives, so it has to
    // outlast the Trigger below. Declared after its database, it is also released before that
    // database closes.
    const OXEntry lock = ReadEntry(other, held, ReadMode::ForChange);

    Select({first, held, last});
    // The question counts the whole selection, 3 entries, before a lock is met. Of these, two are
    // deleted and one is reported.
    script.ExpectMessage("Are you sure you want to Delete 3 entries from the database?", Answer::Yes);
    script.ExpectMessage("Unable to Delete 1 entry(s) - entry in use, or no Delete rights.");
    Trigger(Command::DeleteEntry);

    EXPECT_FALSE(EntryExists(CurrentDatabase(), first));
    EXPECT_TRUE(EntryExists(CurrentDatabase(), held));
    EXPECT_FALSE(EntryExists(CurrentDatabase(), last));
    // The held entry still exists, yet Delete is not offered for it again.
    EXPECT_FALSE(Commands().IsEnabled(Command::DeleteEntry));
}

TEST_F(EntryCommandsTest, DeleteStillAsksAfterAnOccurrenceWasSelectedAndDeselected)
{
    const EntryId plain = AddSchedule(CurrentDatabase(), "Dentist", TestNow);
    // No entry with this id is added. The occurrence exists just in the selection, which is enough
    // to switch it to deleting directly.
    const ShownEntry occurrence{plain + 1, EntryType::Schedule, TestNow, true};
    Selection().ToggleEntry(occurrence);
    EXPECT_TRUE(Selection().DeletesDirectly());
    // With the occurrence on, the plain entry on and the occurrence off again, the plain entry
    // alone remains. Had the direct mode stuck, the entry would go without the question expected
    // below.
    Selection().ToggleEntry({plain, EntryType::Schedule, TestNow});
    Selection().ToggleEntry(occurrence);

    script.ExpectMessage("Delete 1 entry from the database?", Answer::No);
    Trigger(Command::DeleteEntry);
    EXPECT_TRUE(EntryExists(CurrentDatabase(), plain));
}

TEST_F(EntryCommandsTest, FinishesDuplicatesAndCopiesTheSelection)
{
    const EntryId meeting = AddSchedule(CurrentDatabase(), "Budget meeting", TestNow);
    const EntryId task = AddEntry(CurrentDatabase(), EntryType::Task, "Write minutes");

    Select({meeting});
    EXPECT_FALSE(Commands().IsEnabled(Command::FinishEntry));
    Trigger(Command::CopyEntry);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("Budget meeting"));
    Trigger(Command::DuplicateEntry);
    // Ids are handed out in sequence: the meeting, then the task, then the copy at task + 1.
    // Another entry added before the duplicate would shift this id.
    EXPECT_EQ(ReadEntry(CurrentDatabase(), task + 1).Record().text, "Budget meeting");

    Select({task});
    script.ExpectMessage("Are you sure you want to Finish 1 entry?", Answer::Yes);
    Trigger(Command::FinishEntry);
    EXPECT_TRUE(ReadEntry(CurrentDatabase(), task).Record().finished);
}

TEST_F(EntryCommandsTest, AGuestWhoMayNotWriteMayOnlyLookAtTheSelectedEntry)
{
    const QString office = CreateDatabase("office", DatabaseKind::Network);
    script.ExpectDialog("Database Login", [](QDialog& dialog) {
        Choose(dialog, "userName", "Supervisor");
        Type(dialog, "password", SupervisorPassword);
        Click(dialog, "ok");
    });
    ASSERT_OK(App().OpenDatabase(office));
    // The Supervisor writes the entry and lets everyone view it, so what the guest is denied below
    // comes from the missing right to write and not from a hidden entry.
    const EntryId task = AddEntry(CurrentDatabase(), EntryType::Task, "Shared plan",
                                  [](EntryRecord& record) { record.rights.view = Sharing::Everyone; });
    script.ExpectDialog("Database Login", [](QDialog& dialog) {
        Choose(dialog, "userName", "Guest");
        Click(dialog, "ok");
    });
    // Opening the same database again asks for a new login, which is how the user changes from
    // Supervisor to Guest.
    ASSERT_OK(App().OpenDatabase(office));
    ASSERT_FALSE(MayChangeEntries());

    Select({task});
    // Modify stays enabled although the guest may change nothing, since it is also the way to look
    // at an entry.
    EXPECT_TRUE(Commands().IsEnabled(Command::ModifyEntry));
    for (const Command command : {Command::DeleteEntry, Command::FinishEntry, Command::DuplicateEntry,
                                  Command::CopyEntry, Command::ChangeToNote, Command::AddEntry, Command::NewTask}) {
        EXPECT_FALSE(Commands().IsEnabled(command)) << Commands().Action(command)->text().toStdString();
    }
}

using SelectAllCommandsTest = ListTest;

TEST_F(SelectAllCommandsTest, TheCommandsForManyEntriesAreThereAtOnceWhileEveryRowIsSelectedInSteps)
{
    ASSERT_OK(FillSampleDatabase(CurrentDatabase(), 20'000));
    OpenView(ViewType::GlobalList);
    OXViewPane& pane = List().Pane();
    pane.CreateCollector();
    // A small step against 20'000 rows keeps the list uncounted until Select All is triggered. If
    // the count were done by then, the growing selection could not be observed, hence the
    // assertion on IsCounted() below.
    pane.Collector().SetCountingStep(16);
    pane.RefreshWindow();
    pane.setFocus();
    // One selected row enables Duplicate. That it is disabled later is therefore due to Select All
    // and not to an empty selection.
    pane.SelectFocus();
    ASSERT_TRUE(Commands().IsEnabled(Command::DuplicateEntry));
    ASSERT_FALSE(pane.Collector().IsCounted());

    // As a key pressed at once after Select All, while the list is still counted: the selection stands for every
    // row, not for the none that it holds yet.
    Trigger(Command::SelectAll);
    ASSERT_TRUE(Selection().IsGrowing());
    for (const Command command : {Command::DeleteEntry, Command::ModifyEntry})
        EXPECT_TRUE(Commands().IsEnabled(command)) << Commands().Action(command)->text().toStdString();
    for (const Command command : {Command::DuplicateEntry, Command::CopyEntry, Command::LinkEntry})
        EXPECT_FALSE(Commands().IsEnabled(command)) << Commands().Action(command)->text().toStdString();

    // Once complete, the states are those of the whole selection.
    EXPECT_EQ(Selection().Count(), pane.Collector().Count());
    // The test runs no event loop after Select All, so the selection has to be completed by the
    // calls made on it, such as Count() above, and not by waiting.
    EXPECT_FALSE(Selection().IsGrowing());
    EXPECT_TRUE(Commands().IsEnabled(Command::DeleteEntry));
    EXPECT_FALSE(Commands().IsEnabled(Command::DuplicateEntry));
}

} // namespace
