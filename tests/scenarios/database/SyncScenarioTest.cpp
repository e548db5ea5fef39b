/*
 * Runs the Synchronize command through its dialogs and checks what both databases hold afterwards.
 * The fixture leaves two copies with the same two entries, the open one and one at RemotePath(),
 * so a test decides which records differ by editing either side first. Dialog steps are queued on
 * the script before the command is triggered, and steps for a dialog opened from inside another
 * are queued within the outer step. A second database is held open in a block of its own, so that
 * it is closed again before the command opens it.
 */
#include "os/Files.h"
#include "os/Paths.h"
#include "support/StoredEntries.h"
#include "support/ToldView.h"
#include "support/app/AppTest.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <optional>

namespace {

class SyncScenario : public AppTest {
protected:
    // The snapshot is written after both entries are added, so each copy holds the same records
    // under the same ids. That lets a test edit m_note on either side and get a conflict instead
    // of two unrelated entries.
    void SetUp() override
    {
        AppTest::SetUp();
        m_note = AddEntry(CurrentDatabase(), EntryType::Note, "Agenda");
        AddEntry(CurrentDatabase(), EntryType::Task, "Book the room");
        ASSERT_OK(CurrentDatabase().WriteSnapshot(RemotePath() + ".efl"));
        for (const char* extension : DatabaseFiles::Extensions) {
            // The main file already comes from the snapshot, and QFile::copy refuses to overwrite
            // an existing file, so it has to be left out here.
            if (QString(extension) != DatabaseFiles::MainExtension)
                ASSERT_TRUE(QFile::copy(CurrentDatabase().Path() + extension, RemotePath() + extension));
        }
        OpenView(ViewType::Notebook);
    }

    static QString RemotePath() { return Paths::FilesDirectory() + "/remote"; }

    // Queues both dialogs and then triggers the command, which works through them before the check
    // that nothing is left over. A failed ASSERT leaves only this helper, not the test that called
    // it.
    void RunSync(const QString& remoteName, const DialogScript::Step& step)
    {
        script.ExpectDialog("Open Database", [remoteName](QDialog& dialog) {
            Type(dialog, "name", remoteName);
            Click(dialog, "ok");
        });
        script.ExpectDialog("Synchronizing test and remote databases", step);
        Trigger(Command::Synchronize);
        ASSERT_TRUE(script.IsFinished());
    }

    // The note that exists in both copies under this id, which is what makes it possible to change
    // it on both sides.
    EntryId m_note = NoEntry;
};

} // namespace

TEST_F(SyncScenario, ShowsAChangeInBothSideBySideAndKeepsWhatTheUserChose)
{
    EditEntry(CurrentDatabase(), m_note, [](EntryRecord& record) { record.text = "Agenda, central"; });
    AddEntry(CurrentDatabase(), EntryType::Note, "Only here");
    {
        TestDatabase remote(RemotePath(), "Supervisor");
        EditEntry(remote, m_note, [](EntryRecord& record) { record.text = "Agenda, remote"; });
    }
    Settle();
    // Choosing the other database closes the views, so this one joins them once they are closed, and stays beside
    // those that open again at the end.
    std::optional<ToldView> view;
    // The view is captured by reference and filled in by the step, so it must be declared outside
    // and outlive the run.
    RunSync("remote", [&view](QDialog& dialog) {
        view.emplace();
        SavePicture(dialog, "synchronize");
        // The first count is "Only here", which the remote lacks, and the second is the note
        // edited on both sides. The task is the same in both copies and is not counted.
        EXPECT_EQ(TextOf(dialog, "summary"), "1 records need to be synchronized.\n1 records are changed in both "
                                             "databases and need to be reconciled. Press PROCEED.");
        EXPECT_EQ(Find<QListWidget>(dialog, "centralLines").item(0)->text(), "Agenda, central");
        EXPECT_EQ(Find<QListWidget>(dialog, "remoteLines").item(0)->text(), "Agenda, remote");
        // With a single conflict there is nothing to step to in either direction.
        EXPECT_FALSE(Find<QPushButton>(dialog, "next").isEnabled());
        EXPECT_FALSE(Find<QPushButton>(dialog, "previous").isEnabled());
        Click(dialog, "remote");
        Click(dialog, "proceed");
    });
    EXPECT_EQ(ActiveViewType(), ViewType::Notebook);
    // The views hear of all it wrote once.
    Settle();
    // The optional is filled only if the reconciling step ran, so this has to stop the test before
    // the view is read.
    ASSERT_TRUE(view);
    EXPECT_EQ(view->told.size(), 1u);
    QStringList texts = StoredTexts(CurrentDatabase());
    // Both lists are sorted, so the comparison does not depend on the order in which either
    // database returns its entries.
    texts.sort();
    EXPECT_EQ(texts, (QStringList{"Agenda, remote", "Book the room", "Only here"}));
    TestDatabase remote(RemotePath(), "Supervisor");
    QStringList remoteTexts = StoredTexts(remote);
    remoteTexts.sort();
    EXPECT_EQ(remoteTexts, texts);
}

TEST_F(SyncScenario, CopiesThatHoldTheSameSayItAndTheOpenFileIsRefused)
{
    RunSync("remote", [](QDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, "summary"), "Database test and remote are exact duplicates. Press CANCEL.");
        EXPECT_FALSE(Find<QPushButton>(dialog, "proceed").isEnabled());
        Click(dialog, "cancel");
    });
    // The alias has another name but its main file is a link to the open one, so comparing the
    // names alone would not notice that they are the same.
    ASSERT_TRUE(QFile::link(CurrentDatabase().Path() + ".efl", Paths::FilesDirectory() + "/alias.efl"));
    for (const char* extension : DatabaseFiles::Extensions) {
        if (QString(extension) != DatabaseFiles::MainExtension)
            ASSERT_TRUE(
                QFile::copy(CurrentDatabase().Path() + extension, Paths::FilesDirectory() + "/alias" + extension));
    }
    script.ExpectDialog("Open Database", [this](QDialog& dialog) {
        Type(dialog, "name", "alias");
        // Expected before OK is clicked, because the message appears as a result of that click.
        script.ExpectMessage("Central database and remote database must not be the same.");
        Click(dialog, "ok");
    });
    Trigger(Command::Synchronize);
    EXPECT_EQ(ActiveViewType(), ViewType::Notebook);
}

TEST_F(SyncScenario, TheOtherDatabaseAsksForItsLogin)
{
    const QString team = CreateDatabase("team", DatabaseKind::Network);
    {
        TestDatabase other(team, "Supervisor");
        AddEntry(other, EntryType::Note, "From the team");
    }
    script.ExpectDialog("Open Database", [this](QDialog& dialog) {
        Type(dialog, "name", "team");
        script.ExpectDialog("Database Login", [](QDialog& login) {
            Choose(login, "userName", "Supervisor");
            Type(login, "password", SupervisorPassword);
            Click(login, "ok");
        });
        script.ExpectDialog("Synchronizing test and team databases", [](QDialog& reconcile) {
            // The two entries from SetUp are missing in the team database and its one note is
            // missing here, which makes 2 + 1 = 3.
            EXPECT_EQ(TextOf(reconcile, "summary"), "3 records need to be synchronized. Press PROCEED.");
            Click(reconcile, "proceed");
        });
        Click(dialog, "ok");
    });
    Trigger(Command::Synchronize);
    ASSERT_TRUE(script.IsFinished());
    EXPECT_TRUE(StoredTexts(CurrentDatabase()).contains("From the team"));
}

TEST_F(SyncScenario, HelpInBothStepsExplainsSynchronizing)
{
    const QString topic = "Synchronizing Two Databases";
    // Capturing by reference is fine here, since both steps run during the Trigger below, while
    // topic still exists.
    script.ExpectDialog("Open Database", [&](QDialog& dialog) {
        QTest::keyClick(&dialog, Qt::Key_F1);
        EXPECT_EQ(CloseHelpAndTakeHeading(), topic);
        Type(dialog, "name", "remote");
        script.ExpectDialog("Synchronizing test and remote databases", [&](QDialog& reconcile) {
            QTest::keyClick(&reconcile, Qt::Key_F1);
            EXPECT_EQ(CloseHelpAndTakeHeading(), topic);
            Click(reconcile, "cancel");
        });
        Click(dialog, "ok");
    });
    Trigger(Command::Synchronize);
    ASSERT_TRUE(script.IsFinished());
}
