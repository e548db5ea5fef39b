/*
 * Runs the menu commands that create, open, rename and delete databases, and checks which database
 * is open afterwards and what is left on disk. Triggering a command opens its dialog, so the
 * answers are scripted first, and dialogs or messages raised by a click are scripted inside the
 * dialog that is clicked. A refused name leaves the dialog standing for another try, while a
 * failed open brings up a new one. The recent databases are checked both through the File menu and
 * directly in KVLastPath.
 */
#include "database/KVLastPath.h"
#include "engine/whocat/OXUsers.h"
#include "engine/whocat/UserRecord.h"
#include "os/Files.h"
#include "os/Paths.h"
#include "support/app/AppTest.h"

#include <QDir>
#include <QLineEdit>
#include <QMenu>

namespace {

class DatabaseCommandsTest : public AppTest {
protected:
    /// Tries the name, which is refused with that message.
    void TryName(QDialog& dialog, const QString& name, const QString& message)
    {
        Find<QLineEdit>(dialog, "name").setText(name);
        // The message has to be scripted before the click that raises it.
        script.ExpectMessage(message);
        Click(dialog, "ok");
        EXPECT_TRUE(dialog.isVisible());
    }

    static QList<QAction*> RecentItems()
    {
        // The menu is not really opened, so aboutToShow is emitted by hand to bring its items up
        // to date. The recent ones start two places after Exit: with Exit at index 9, the list
        // runs from 11 to the end. It is empty when nothing follows.
        QMenu* file = Menus().Menu(MenuId::File);
        emit file->aboutToShow();
        return file->actions().mid(file->actions().indexOf(Commands().Action(Command::Exit)) + 2);
    }
};

TEST_F(DatabaseCommandsTest, CreateChecksTheNameAndHarmsNoFile)
{
    // A plain file with the very path the new database will get, but without a database file's
    // extension.
    const QString bystander = Paths::FilesDirectory() + "/team";
    ASSERT_OK(WriteFile(bystander, "precious"));
    script.ExpectDialog("Create New Database", [this](QDialog& dialog) {
        TryName(dialog, "test", "File already exists.");
        TryName(dialog, "nowhere/team", "Database name is not valid");
        // This message comes while the name is typed, not on OK, and the extension is already gone
        // from the field before OK is clicked.
        script.ExpectMessage("Extensions are not required");
        Type(dialog, "name", "team.e");
        EXPECT_EQ(TextOf(dialog, "name"), "team");
        Click(dialog, "ok");
    });
    Trigger(Command::NewDatabase);
    EXPECT_EQ(CurrentDatabase().Path(), bystander);
    EXPECT_EQ(*ReadFile(bystander), "precious");
}

TEST_F(DatabaseCommandsTest, AMultiUserDatabaseIsMadeOnlyWithASupervisorPassword)
{
    // Under a name of their own, the creator becomes a user beside the Supervisor.
    ASSERT_TRUE(Start({"-x" + CurrentDatabase().Path(), "Alice"}));
    // Fills in the Supervisor's pair of fields alone and expects OK to be refused with the dialog
    // still open.
    const auto tryPasswords = [this](QDialog& dialog, const QString& password, const QString& verify,
                                     const QString& message) {
        Type(dialog, "supervisor", password);
        Type(dialog, "supervisorVerify", verify);
        script.ExpectMessage(message);
        Click(dialog, "ok");
        EXPECT_TRUE(dialog.isVisible());
    };
    script.ExpectDialog("Create New Database", [&](QDialog& dialog) {
        Type(dialog, "name", "team");
        Click(dialog, "multiUser");
        // Without the passwords, nothing is made and the name may be chosen again.
        script.ExpectDialog("Multi User Database", [](QDialog& passwords) { Click(passwords, "cancel"); });
        Click(dialog, "ok");
        ASSERT_TRUE(dialog.isVisible());
        EXPECT_FALSE(DatabaseFiles::Exists(Paths::FilesDirectory() + "/team"));

        script.ExpectDialog("Multi User Database", [&](QDialog& passwords) {
            SavePicture(passwords, "new-database-passwords");
            tryPasswords(passwords, "", "", "Please enter a password for the Supervisor.");
            // Blanks alone count as no password, even when both fields agree.
            tryPasswords(passwords, "   ", "   ", "Please enter a password for the Supervisor.");
            // The two fields are compared with regard to case.
            tryPasswords(passwords, "Key4", "key4", "Password verification failed.");
            Type(passwords, "supervisor", "Key4");
            Type(passwords, "supervisorVerify", "Key4");
            // The creator manages the database too, so their own password is required as well.
            for (const QString blank : {"", "  "}) {
                Type(passwords, "own", blank);
                Type(passwords, "ownVerify", blank);
                script.ExpectMessage("Please enter your own password");
                Click(passwords, "ok");
                ASSERT_TRUE(passwords.isVisible());
            }
            // The Supervisor's fields are not typed again after these refusals, so they must keep
            // what they held for the last OK to succeed.
            Type(passwords, "own", "mine");
            Type(passwords, "ownVerify", "mime");
            script.ExpectMessage("Password verification failed.");
            Click(passwords, "ok");
            Type(passwords, "own", "mine");
            Type(passwords, "ownVerify", "mine");
            Click(passwords, "ok");
        });
        // The login comes once the database dialog is gone, and offers the one who made the database.
        script.ExpectDialog("Database Login", [&](QDialog& login) {
            EXPECT_FALSE(dialog.isVisible());
            EXPECT_EQ(TextOf(login, "userName"), "Alice");
            Type(login, "password", "mine");
            Click(login, "ok");
        });
        // This one click runs through the passwords and on to the login, so both had to be
        // scripted before it.
        Click(dialog, "ok");
    });
    Trigger(Command::NewDatabase);
    ASSERT_EQ(CurrentDatabase().Name(), "team");
    EXPECT_EQ(CurrentDatabase().Users().CurrentUserName(), "Alice");
    EXPECT_TRUE(CurrentDatabase().Users().IsManager(CurrentDatabase().CurrentUser()));
    // The Supervisor's record is loaded afresh to show that it was given its own password, not the
    // creator's.
    UserRecord supervisor(CurrentDatabase(), SupervisorUser);
    ASSERT_OK(supervisor.Load());
    EXPECT_TRUE(supervisor.HasPassword());
    EXPECT_TRUE(supervisor.CheckPassword("Key4"));
}

TEST_F(DatabaseCommandsTest, ADirectoryAndNameOfMoreThanSeventyFourCharactersAreTooLong)
{
    // The typed directory does not exist, so a path short enough is refused only for that.
    const QString start = Paths::FilesDirectory() + '/';
    const QString name = "/abcdefgh";
    // Fills the path with d's to exactly the given length. If start has 30 characters and name its
    // 9, a length of 75 takes 36 of them. The last part stays at eight characters, so that the
    // length of the name itself is never the reason for a refusal.
    const auto typed = [&](int length) { return start + QString(length - start.size() - name.size(), 'd') + name; };
    // Keeps the number of d's from becoming negative where the files directory has a long path of
    // its own.
    ASSERT_GT(75, start.size() + name.size());
    script.ExpectDialog("Create New Database", [&](QDialog& dialog) {
        TryName(dialog, typed(75), "Database name is too long, please enter another name.");
        // Here the refusal also empties the field.
        EXPECT_EQ(TextOf(dialog, "name"), "");
        TryName(dialog, typed(74), "Database name is not valid");
        Click(dialog, "cancel");
    });
    Trigger(Command::NewDatabase);
    EXPECT_EQ(CurrentDatabase().Name(), "test");
}

TEST_F(DatabaseCommandsTest, OnlyTheNameIsHeldToEightCharactersAndALongerOneIsRefusedNeverCut)
{
    const QString files = Paths::FilesDirectory();
    script.ExpectDialog("Create New Database", [this](QDialog& dialog) {
        // What is typed stands as it was typed, a folder that does not exist as well: only OK judges it.
        const struct {
            QString typed;
            QString message;
        } cases[] = {
            {"TeamShared", "Database name is too long, please enter another name."},
            {"nosuchlongfolder9/newdb", "Database name is not valid"},
        };
        // "TeamShared" has ten characters and fails by its own length. In the second case the
        // folder has seventeen but the name only five, so just the missing folder is reported.
        for (const auto& [typed, message] : cases) {
            Type(dialog, "name", typed);
            EXPECT_EQ(TextOf(dialog, "name"), typed);
            script.ExpectMessage(message);
            Click(dialog, "ok");
            EXPECT_TRUE(dialog.isVisible());
        }
        Click(dialog, "cancel");
    });
    Trigger(Command::NewDatabase);
    // Looks for the name cut to eight characters as well as the whole one, since a silent cut
    // would create the former.
    EXPECT_FALSE(DatabaseFiles::Exists(files + "/TeamShar"));
    EXPECT_FALSE(DatabaseFiles::Exists(files + "/TeamShared"));

    // A database that was named elsewhere, in a folder of a long name, opens.
    ASSERT_TRUE(QDir(files).mkdir("archives2024"));
    // The ten-character name is made by the test helper and not through the dialog, whose limit
    // applies to creating and not to opening.
    const QString named = CreateDatabase("archives2024/Department");
    script.ExpectDialog("Open Database", [](QDialog& dialog) {
        Type(dialog, "name", "archives2024/Department");
        EXPECT_EQ(TextOf(dialog, "name"), "archives2024/Department");
        Click(dialog, "ok");
    });
    Trigger(Command::OpenDatabase);
    EXPECT_EQ(CurrentDatabase().Path(), named);
}

TEST_F(DatabaseCommandsTest, AnEmptyNameCreatesNoDatabaseNamedAfterTheDirectory)
{
    const QString files = Paths::FilesDirectory();
    script.ExpectDialog("Create New Database", [](QDialog& dialog) {
        // With no name, directory and name together would give the path of the directory itself.
        // OK then does nothing and shows no message.
        Find<QLineEdit>(dialog, "name").clear();
        Click(dialog, "ok");
        EXPECT_TRUE(dialog.isVisible());
        Click(dialog, "cancel");
    });
    Trigger(Command::NewDatabase);
    EXPECT_FALSE(DatabaseFiles::Exists(files));
    EXPECT_EQ(CurrentDatabase().Name(), "test");
}

TEST_F(DatabaseCommandsTest, AFailedOpenReturnsToThePreviousDatabase)
{
    // The database is created properly and its main file then overwritten, so the name passes the
    // dialog's check and the failure comes only on opening.
    ASSERT_OK(WriteFile(CreateDatabase("foreign") + DatabaseFiles::MainExtension, "Something else altogether."));
    script.ExpectDialog("Open Database", [this](QDialog& dialog) {
        SavePicture(dialog, "open-database");
        EXPECT_EQ(TextOf(dialog, "name"), "test");
        TryName(dialog, "missing", "Database name is not valid");
        // One that does not open: the dialog comes back for another choice, over the database that was open.
        Find<QLineEdit>(dialog, "name").setText("foreign");
        script.ExpectMessage("This is not a Kelvane Organizer database.");
        // The second dialog opens after the message, within the same click on OK. It keeps the
        // name that failed, though the earlier database is already open again.
        script.ExpectDialog("Open Database", [](QDialog& again) {
            EXPECT_EQ(TextOf(again, "name"), "foreign");
            EXPECT_EQ(CurrentDatabase().Name(), "test");
            Click(again, "cancel");
        });
        Click(dialog, "ok");
    });
    Trigger(Command::OpenDatabase);
    EXPECT_TRUE(CurrentDatabase().IsOpen());
    EXPECT_EQ(CurrentDatabase().Name(), "test");
}

TEST_F(DatabaseCommandsTest, ARecentDatabaseOpensByItsTruePath)
{
    const QString path = CreateDatabase("R&D Lab");
    script.ExpectDialog("Open Database", [](QDialog& dialog) {
        Choose(dialog, "databases", "R&D Lab");
        Click(dialog, "ok");
    });
    Trigger(Command::OpenDatabase);
    // The list leaves out the database that is open: with "R&D Lab" open, the single item is
    // "test".
    ASSERT_EQ(RecentItems().size(), 1);
    RecentItems().first()->trigger();
    EXPECT_EQ(CurrentDatabase().Name(), "test");

    // The first ampersand marks the 1 as the item's shortcut key. The one in the name is doubled,
    // because Qt would otherwise take it for a shortcut mark too.
    EXPECT_EQ(RecentItems().first()->text(), "&1 " + Paths::FilesDirectory() + "/R&&D Lab");
    RecentItems().first()->trigger();
    EXPECT_EQ(CurrentDatabase().Path(), path);

    // A long path loses its middle in the menu, and still opens.
    const QString deep = QString("/department of long names").repeated(8);
    ASSERT_TRUE(QDir().mkpath(Paths::FilesDirectory() + deep));
    const QString far = CreateDatabase(deep.mid(1) + "/far");
    ASSERT_OK(KVLastPath().AddRecent(far, "Supervisor"));
    const QString shown = RecentItems().first()->text();
    EXPECT_TRUE(shown.startsWith("&1 " + Paths::FilesDirectory().left(4))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith("/far")) << shown.toStdString();
    EXPECT_LT(shown.size(), far.size() / 2);
    // The item must open the full path, which can no longer be read from its shortened text.
    RecentItems().first()->trigger();
    EXPECT_EQ(CurrentDatabase().Path(), far);
}

TEST_F(DatabaseCommandsTest, TheRenamedDatabaseIsTheOneThatOpensNext)
{
    const EntryId id = AddEntry(CurrentDatabase(), EntryType::Note, "kept");
    script.ExpectDialog("Rename Database test", [](QDialog& dialog) {
        Type(dialog, "name", "renamed");
        Click(dialog, "ok");
    });
    Trigger(Command::RenameDatabase);
    Restart();
    EXPECT_EQ(CurrentDatabase().Name(), "renamed");
    EXPECT_TRUE(EntryExists(CurrentDatabase(), id));
    // The old name must not linger in the list as a database that is gone.
    EXPECT_TRUE(RecentItems().isEmpty());
}

TEST_F(DatabaseCommandsTest, DeleteKeepsTheDatabaseUnlessItReallyGoes)
{
    const QString path = CurrentDatabase().Path();
    OpenView(ViewType::TaskList);
    OpenView(ViewType::Notebook);
    // After a deletion that did not happen, both views must be there again with the last opened
    // one active. A failed ASSERT leaves just this lambda, not the test.
    const auto expectViewsBack = [] {
        EXPECT_TRUE(CurrentDatabase().IsOpen());
        ASSERT_EQ(Views().All().size(), 2u);
        EXPECT_EQ(ActiveViewType(), ViewType::Notebook);
    };
    script.ExpectMessage("delete database test", Answer::No);
    Trigger(Command::DeleteDatabase);
    expectViewsBack();
    {
        // A second login holds the database open, so the confirmed deletion fails. The block ends
        // that login before the deletion that is meant to succeed.
        const TestDatabase otherLogin(path, {});
        script.ExpectMessage("delete database test", Answer::Yes);
        script.ExpectMessage("The database was not deleted.");
        Trigger(Command::DeleteDatabase);
    }
    expectViewsBack();

    script.ExpectMessage("delete database test", Answer::Yes);
    // With the database gone another has to be chosen, and rejecting the dialog ends the program.
    // By then the status bar no longer shows anything of the deleted one.
    script.ExpectDialog("Select or Create New Database", [this](QDialog& dialog) {
        EXPECT_EQ(TextOf(Frame(), "statusText"), "");
        EXPECT_EQ(TextOf(Frame(), "userName"), "");
        dialog.reject();
    });
    Trigger(Command::DeleteDatabase);
    EXPECT_FALSE(DatabaseFiles::Exists(path));
    EXPECT_TRUE(App().HasExited());
}

TEST_F(DatabaseCommandsTest, TheRecentListKeepsEightAndTellsUsersApart)
{
    for (int number = 0; number < 8; ++number)
        ASSERT_OK(KVLastPath().AddRecent(CreateDatabase(QString::number(number)), "Ann"));
    const QString third = Paths::FilesDirectory() + "/3";
    // User names are compared without regard to case, so this moves Ann's 3 to the front and adds
    // no entry. Bob's 3 is an entry of its own, the ninth, and pushes out the oldest, 0. Ann is
    // left with 3, 7, 6, 5, 4, 2 and 1.
    ASSERT_OK(KVLastPath().AddRecent(third, "ANN"));
    ASSERT_OK(KVLastPath().AddRecent(third, "Bob"));

    QString names;
    for (const RecentDatabase& recent : KVLastPath().Recent("ann"))
        names += recent.name;
    EXPECT_EQ(names, "3765421");
    EXPECT_EQ(KVLastPath().Recent().front().userName, "Bob");
}

} // namespace
