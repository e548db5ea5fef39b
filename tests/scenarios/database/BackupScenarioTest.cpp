/*
 * Covers backup, restore and plugin export through their dialogs, with the resulting archives and
 * databases as evidence. SetUp leaves a database with an edited note and a meeting. BackUp writes
 * it to an archive, and StartRestore queues the answers that lead up to the name of the target.
 * Expected dialogs and messages are queued in the order in which the program shows them, and the
 * command is triggered after that.
 */
#include "engine/locks/KVLogonRegistry.h"
#include "os/Files.h"
#include "os/Paths.h"
#include "support/StoredEntries.h"
#include "support/TestUsers.h"
#include "support/app/AppTest.h"

#include <QMessageBox>
#include <QProcess>
#include <QTest>

namespace {

class BackupScenario : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        m_note = AddEntry(CurrentDatabase(), EntryType::Note, "Written first");
        AddSchedule(CurrentDatabase(), "Meeting", PackedDateTime(2026, 3, 5, 9 * 60));
        // Edited after it was added, so a backup must hold the present text and not the first one.
        EditEntry(CurrentDatabase(), m_note, [](EntryRecord& record) { record.text = "Edited since"; });
    }

    // Queues the file dialog and the closing message, then runs the command. Whatever the program
    // asks before the file dialog must be queued before this call.
    void BackUp(const QString& chosenName, int members = 9)
    {
        script.ExpectFileDialog(TestPath(chosenName));
        script.ExpectMessage(QString("Compressed %1 file(s)").arg(members), Answer::Ok, "Database Backup");
        Trigger(Command::Backup);
    }

    /// Chooses the archive and the target's name, and leaves the rest of the questions to the test's script.
    void StartRestore(const QString& archive, const QString& targetName)
    {
        script.ExpectFileDialog(archive);
        script.ExpectDialog("Restore Backup TO", [targetName](QDialog& dialog) {
            // The dialog offers the name of the database that was backed up, not that of the
            // archive.
            EXPECT_EQ(TextOf(dialog, "name"), "test");
            Type(dialog, "name", targetName);
            Click(dialog, "ok");
        });
    }

    // Where BackUp("save.dbk") writes, and also where other extensions of the name save end up.
    QString Archive() const { return TestPath("save.dbk"); }
    static QString InFiles(const QString& name) { return Paths::FilesDirectory() + '/' + name; }

    EntryId m_note = NoEntry;
};

} // namespace

TEST_F(BackupScenario, ARestoreUnderANewNameHoldsWhatWasBackedUp)
{
    // The chosen extension is replaced: the backup goes to save.dbk, and no save.BAK appears.
    BackUp("save.BAK");
    EXPECT_FALSE(QFileInfo::exists(TestPath("save.BAK")));

    StartRestore(Archive(), "copy");
    script.ExpectMessage("Uncompressed 9 file(s)", Answer::Ok, "Database Restoration");
    Trigger(Command::Restore);
    ASSERT_TRUE(script.IsFinished());
    // A restore writes the copy but does not switch to it.
    EXPECT_EQ(CurrentDatabase().Name(), "test");

    TestDatabase copy(InFiles("copy"), "Supervisor");
    EXPECT_EQ(StoredTexts(copy), StoredTexts(CurrentDatabase()));
    // The entry is found under its old id, so ids survive the round trip.
    EXPECT_EQ(ReadEntry(copy, m_note).Record().text, "Edited since");
}

TEST_F(BackupScenario, AnotherUserHoldsUpTheBackupUntilHeLeaves)
{
    AddUser(CurrentDatabase(), "Ann");
    QProcess colleague;
    colleague.start(PeerProgram("colleague"), {CurrentDatabase().Path(), "Ann", QString("hold-%1").arg(m_note)});
    // Waits for the first output of the other process, so that it is in the database before the
    // backup begins.
    ASSERT_TRUE(colleague.waitForReadyRead());

    // The first retry finds Ann still logged in, so the question comes again. During the second
    // one she leaves, and only then is Retry clicked.
    script.ExpectMessage("Other users are currently logged into the database!", Answer::Retry, "KVT Backup");
    script.ExpectMessageBox("Other users are currently logged", [&](QMessageBox& box) {
        // Closing its input makes the other process end. Waiting for that keeps the retry from
        // coming too early.
        colleague.closeWriteChannel();
        EXPECT_TRUE(colleague.waitForFinished());
        box.button(QMessageBox::Retry)->click();
    });
    BackUp("save.dbk");
    EXPECT_TRUE(QFileInfo::exists(Archive()));
}

TEST_F(BackupScenario, AnArchiveOfAnotherNameIsOnlyReplacedAfterAsking)
{
    ASSERT_OK(WriteFile(Archive(), "an older archive"));
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        // The name save.old leads to save.dbk as well, so the program has to ask about a file that
        // the user did not name.
        script.ExpectFileDialog(TestPath("save.old"));
        script.ExpectMessage("already exists.\nDo you want to replace it?", answer);
        if (answer == Answer::Yes)
            script.ExpectMessage("Compressed 9 file(s)");
        Trigger(Command::Backup);
        // Checked inside the loop, before the second round replaces the archive.
        if (answer == Answer::No)
            EXPECT_EQ(*ReadFile(Archive()), "an older archive");
    }
    EXPECT_NE(*ReadFile(Archive()), "an older archive");
}

TEST_F(BackupScenario, ARestoreOverAnExistingDatabaseAsksAndRefusesOneInUse)
{
    BackUp("save.dbk");
    CreateDatabase("other");
    {
        // Keeps the target open during the attempt, so that agreeing to overwrite still ends in a
        // refusal.
        TestDatabase user(InFiles("other"), "Supervisor");
        StartRestore(Archive(), "other");
        script.ExpectMessage("The database you have chosen exists! OVERWRITE?", Answer::Yes, "Restore Database");
        script.ExpectMessage("CANNOT restore to a database which is in use.");
        Trigger(Command::Restore);
        EXPECT_EQ(StoredTexts(user), QStringList());
    }

    // Whatever became of its other files, a database that the program would list and open is asked about.
    ASSERT_TRUE(QFile::remove(InFiles("other.pvl")));
    StartRestore(Archive(), "other");
    script.ExpectMessage("The database you have chosen exists! OVERWRITE?", Answer::No);
    // Answering No ends the command, and the entries of the target, none so far, stay as they
    // were.
    Trigger(Command::Restore);
    {
        TestDatabase untouched(InFiles("other"), "Supervisor");
        EXPECT_EQ(StoredTexts(untouched), QStringList());
    }

    StartRestore(Archive(), "other");
    script.ExpectMessage("The database you have chosen exists! OVERWRITE?", Answer::Yes);
    script.ExpectMessage("Uncompressed 9 file(s)");
    Trigger(Command::Restore);
    // The target now holds the entries of the backup where it had none before.
    TestDatabase restored(InFiles("other"), "Supervisor");
    EXPECT_EQ(StoredTexts(restored), StoredTexts(CurrentDatabase()));
}

TEST_F(BackupScenario, AForeignArchiveIsRefusedBeforeAnyQuestion)
{
    // The file has the right name but not the content of an archive, so it is refused as soon as
    // it is chosen. The question for a target name is never queued.
    ASSERT_OK(WriteFile(Archive(), QByteArray(2000, 'x')));
    script.ExpectFileDialog(Archive());
    script.ExpectMessage("Wrong file. Verification failed");
    script.ExpectMessage("Restore Failure", Answer::Ok, "Restore Database");
    Trigger(Command::Restore);
}

TEST_F(BackupScenario, PluginDataIsWrittenOnRequestAfterTheQuestion)
{
    script.ExpectMessage("For best results when your data is viewed", Answer::No);
    Trigger(Command::PluginExport);
    // After No there is neither a file dialog nor a file.
    EXPECT_FALSE(QFileInfo::exists(TestPath("plugin.kvo")));

    script.ExpectMessage("For best results when your data is viewed", Answer::Yes);
    script.ExpectFileDialog(TestPath("plugin"));
    // One file more than the nine of a backup. The check below looks for kelvane.ini in the bytes
    // of the archive.
    script.ExpectMessage("Compressed 10 file(s)");
    Trigger(Command::PluginExport);
    EXPECT_TRUE(ReadFile(TestPath("plugin.kvo")).ValueOr({}).contains("kelvane.ini"));
}

TEST_F(BackupScenario, TheFileDialogsOfBackupAndRestoreOpenTheTopicOnArchivesByButtonAndByKey)
{
    const QString topic = "Backing Up and Restoring a Database";
    const std::pair<Command, const char*> cases[] = {{Command::Backup, "Backup Database"},
                                                     {Command::Restore, "Restore a Database"}};
    for (const auto& [command, title] : cases) {
        QString byButton;
        QString byKey;
        script.ExpectDialog(title, [&](QDialog& dialog) {
            Click(dialog, "help");
            byButton = CloseHelpAndTakeHeading();
            // The key goes to the widget that has the focus, as it would from a keyboard, or to
            // the dialog when none has it.
            QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, Qt::Key_F1);
            byKey = CloseHelpAndTakeHeading();
            // Leaves without choosing a file, so neither command goes on to touch an archive.
            dialog.reject();
        });
        Trigger(command);
        ASSERT_TRUE(script.IsFinished()) << title;
        EXPECT_EQ(byButton, topic) << title;
        EXPECT_EQ(byKey, topic) << title;
    }
}
