/*
 * Tests what happens to the open database when a change to another one fails or is cancelled, and
 * how the program starts without a database. The fixture opens the notebook of test with a single
 * note, and ExpectTestAsBefore checks that database, view and list are back. Targets are spoilt on
 * disk beforehand, so that the failure comes from the real opening code. Where a dialog returns
 * after an error, its second appearance is queued inside the handler of the first.
 */
#include "database/KVLastPath.h"
#include "engine/DatabaseFiles.h"
#include "engine/sql/SqlConnection.h"
#include "os/Files.h"
#include "os/Paths.h"
#include "shell/splash/OXSplash.h"
#include "support/app/ListTest.h"

#include <QMenu>
#include <QPushButton>

using testing::ElementsAre;

namespace {

/// Each test starts in the notebook of database "test", which shows one note.
class SwitchDatabase : public ListTest {
protected:
    void SetUp() override
    {
        ListTest::SetUp();
        m_note = AddEntry(CurrentDatabase(), EntryType::Note, "Keep me");
        OpenView(ViewType::Notebook);
    }

    /// What a user sees after a change that did not take place.
    void ExpectTestAsBefore() const
    {
        EXPECT_EQ(CurrentDatabase().Path(), Paths::FilesDirectory() + "/test");
        // These two stop the check early, because the list can only be compared if the notebook is
        // the one open view.
        ASSERT_EQ(Views().All().size(), 1u);
        ASSERT_EQ(ActiveViewType(), ViewType::Notebook);
        EXPECT_THAT(Listed(), ElementsAre(m_note));
    }

    /// The item of the File menu that opens this recent database.
    static QAction* RecentItem(const QString& name)
    {
        QMenu* file = Menus().Menu(MenuId::File);
        // Sent by hand, since the menu is never shown here. The recent items are brought up to
        // date on this signal.
        emit file->aboutToShow();
        for (QAction* item : file->actions()) {
            // The item's text ends with the path. The slash keeps a name from matching the tail of
            // a longer one, such as kept in unkept.
            if (item->text().endsWith('/' + name))
                return item;
        }
        // Null means that the database is not offered, which the callers test for.
        return nullptr;
    }

    /// A database that was opened once, and then spoilt by another program.
    static QString SpoiltRecentDatabase(const QString& name)
    {
        const QString path = CreateDatabase(name);
        EXPECT_OK(KVLastPath().AddRecent(path, "Supervisor"));
        // Only the main file is overwritten. It still exists, so the database stays among the
        // recent ones and fails when it is opened.
        EXPECT_OK(WriteFile(path + DatabaseFiles::MainExtension, "Overwritten by another program."));
        return path;
    }

    EntryId m_note = NoEntry;
};

TEST_F(SwitchDatabase, AFailedOpenFromTheDialogReturnsToThePreviousDatabaseAndItsViews)
{
    SpoiltRecentDatabase("spoilt");
    script.ExpectDialog("Open Database", [this](QDialog& dialog) {
        Type(dialog, "name", "spoilt");
        // Message and second dialog are queued before OK is clicked, as both appear while that
        // click is being handled.
        script.ExpectMessage("This is not a Kelvane Organizer database.");
        // The dialog comes back for another choice, over the database that is open again.
        script.ExpectDialog("Open Database", [](QDialog& again) {
            // The name that failed is kept for correction, while test is open again behind the
            // dialog.
            EXPECT_EQ(TextOf(again, "name"), "spoilt");
            EXPECT_EQ(CurrentDatabase().Name(), "test");
            Click(again, "cancel");
        });
        Click(dialog, "ok");
    });
    Trigger(Command::OpenDatabase);
    ExpectTestAsBefore();
}

TEST_F(SwitchDatabase, AFileOfANewerVersionIsRefusedWithAMessageThatSaysSo)
{
    const QString path = CreateDatabase("newer");
    {
        SqlConnection sql;
        ASSERT_OK(sql.Open(path + DatabaseFiles::MainExtension));
        // SQLite keeps user_version in the header of the file. The file itself is sound, so the
        // refusal comes from the version number alone. The connection is closed by the braces
        // before the program opens the file.
        ASSERT_OK(sql.ExecuteScript("PRAGMA user_version = 99"));
    }
    script.ExpectDialog("Open Database", [this](QDialog& dialog) {
        Type(dialog, "name", "newer");
        script.ExpectMessage("The file was written by a newer version of Kelvane Organizer.");
        script.ExpectDialog("Open Database", [](QDialog& again) {
            EXPECT_EQ(CurrentDatabase().Name(), "test");
            Click(again, "cancel");
        });
        Click(dialog, "ok");
    });
    Trigger(Command::OpenDatabase);
    ExpectTestAsBefore();
}

TEST_F(SwitchDatabase, AFailedRecentDatabaseSaysSoAndReturnsToThePreviousOne)
{
    SpoiltRecentDatabase("spoilt");
    QAction* item = RecentItem("spoilt");
    ASSERT_TRUE(item);
    script.ExpectMessage("Unable to open recent database, please check if database is valid.");
    // This way has no dialog to return to: after the message the program goes straight back to
    // test.
    item->trigger();
    Settle();
    ExpectTestAsBefore();
}

TEST_F(SwitchDatabase, ARecentDatabaseWhoseFilesAreGoneIsNotOffered)
{
    const QString gone = CreateDatabase("gone");
    ASSERT_OK(KVLastPath().AddRecent(gone, "Supervisor"));
    ASSERT_OK(KVLastPath().AddRecent(CreateDatabase("kept"), "Supervisor"));
    // Shows that the item was there at first, so that its absence below is due to the removed
    // files.
    ASSERT_TRUE(RecentItem("gone"));
    ASSERT_OK(DatabaseFiles::Remove(gone));
    // The list of recent paths was not edited. The missing files alone keep the item out when the
    // menu is filled again.
    EXPECT_FALSE(RecentItem("gone"));
    EXPECT_TRUE(RecentItem("kept"));
}

TEST_F(SwitchDatabase, ACancelledTranslationLeavesTheDatabaseAndItsViews)
{
    script.ExpectDialog("Translate From Kelvane Organizer 1.0", [](QDialog& dialog) { Click(dialog, "cancel"); });
    Trigger(Command::TranslateOrganizer10);
    ExpectTestAsBefore();
}

class NoDatabase : public AppTest {
protected:
    // Left empty so that the set-up of AppTest does not run. The test calls Start itself once its
    // script is ready.
    void SetUp() override {}
};

TEST_F(NoDatabase, TheDialogStaysUntilADatabaseIsOpen)
{
    script.ExpectDialog("No Databases Found", [this](QDialog& choice) {
        SavePicture(choice, "no-database");
        // It fills the room beside the splash's logo, as the login does, and leaves none of it blank.
        ASSERT_NE(OXSplash::Current(), nullptr);
        const QRect room = OXSplash::Current()->DialogArea();
        EXPECT_EQ(choice.geometry().topLeft(), room.topLeft());
        // expandedTo takes the larger width and the larger height, so the sizes are equal only if
        // the dialog is at least as large as the room both ways.
        EXPECT_EQ(choice.size().expandedTo(room.size()), choice.size());
        script.ExpectDialog("Open Database", [](QDialog& dialog) { Click(dialog, "cancel"); });
        Click(choice, "open");
        script.ExpectDialog("Translate From Kelvane Organizer 1.0", [](QDialog& dialog) { Click(dialog, "cancel"); });
        // The second entry of the button's menu leads to the same translation dialog as the
        // command for version 1.0.
        Find<QPushButton>(choice, "translate").menu()->actions().at(1)->trigger();
        // Neither of the two cancelled attempts opened a database, so the choice must still be
        // there.
        EXPECT_TRUE(choice.isVisible());

        script.ExpectDialog("Create New Database", [](QDialog& dialog) {
            Type(dialog, "name", "first");
            Click(dialog, "ok");
        });
        Click(choice, "new");
    });
    // The dialogs come up during Start, which succeeds only because the last choice created a
    // database.
    ASSERT_TRUE(Start());
    EXPECT_EQ(CurrentDatabase().Name(), "first");
}

} // namespace
