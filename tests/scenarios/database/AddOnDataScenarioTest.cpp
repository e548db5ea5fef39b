/*
 * Runs the command that views or imports a pack of add-on data, from the menu command to the
 * stored entries. The fixture sets up a program directory, records it in the system profile and
 * restarts, so that the command finds the packs below it. MakePack writes a small database there,
 * and RunDialog then picks it from the list and either imports or opens it. The tests compare the
 * texts stored in the current database, where the pack's address shows up as an empty text.
 */
#include "os/Files.h"
#include "os/ProfileFile.h"
#include "support/StoredEntries.h"
#include "support/app/AppTest.h"

#include <QListWidget>
#include <QPushButton>

namespace {

/// The program seems installed in a directory of the test's own, with a pack of add-on data below it.
class AddOnDataScenario : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        const QString program = TestPath("program");
        ASSERT_TRUE(QDir().mkpath(program + "/grandel"));
        ASSERT_OK(WriteFile(program + "/kelvane", "the program"));
        ASSERT_OK(ProfileFile::System().WriteString(text::ProductName, "Path", program));
        // The command is offered only where a pack was installed before the program started.
        Restart();
        // Added after the restart, to the database that is open from then on.
        m_mine = AddEntry(CurrentDatabase(), EntryType::Note, "Mine");
    }

    // Creates a database with one note and one address, and returns its path. Call it before the
    // dialog opens, so the list can show the pack.
    QString MakePack(const QString& name)
    {
        const QString path = TestPath("program/grandel/" + name);
        OXDatabase maker(CurrentDatabase().Listener());
        EXPECT_OK(maker.Create(path, DatabaseKind::SingleUser, "Supervisor"));
        TestDatabase pack(path, "Supervisor");
        // Overwritten by each call, so the id belongs to the pack that was made last.
        m_soup = AddEntry(pack, EntryType::Note, "Onion soup");
        AddAddress(pack, "Ada", "Baker", "Bakery");
        return path;
    }

    // Chooses a pack and confirms. With a message, the confirmation is expected to fail with it;
    // the dialog then remains open and has to be cancelled, or the command would not return.
    void RunDialog(const QString& choice, const QString& pack, const QString& message = {})
    {
        script.ExpectDialog("View/Import Grandel Data", [=, this](QDialog& dialog) {
            SavePicture(dialog, "add-on-data");
            Choose(dialog, "list", pack);
            Click(dialog, choice);
            if (!message.isEmpty()) {
                script.ExpectMessage(message);
                Click(dialog, "ok");
                Click(dialog, "cancel");
                return;
            }
            Click(dialog, "ok");
        });
        Trigger(Command::AddOnData);
        ASSERT_TRUE(script.IsFinished());
    }

    EntryId m_mine = NoEntry;
    EntryId m_soup = NoEntry;
};

} // namespace

TEST_F(AddOnDataScenario, ImportCopiesThePackAndKeepsWhatWasChangedHereWithoutAsking)
{
    const QString pack = MakePack("Recipes");
    OpenView(ViewType::Notebook);
    RunDialog("import", "Recipes");
    EXPECT_EQ(CurrentDatabase().Name(), "test");
    // The third text, an empty one, is the address of the pack.
    EXPECT_THAT(StoredTexts(CurrentDatabase()), testing::UnorderedElementsAre("Mine", "Onion soup", ""));

    const EntryRecord imported = StoredRecord(CurrentDatabase(), "Onion soup");
    EditEntry(CurrentDatabase(), imported.id, [](EntryRecord& record) { record.text = "Onion soup, my way"; });
    {
        // The braces close the pack again before it is imported a second time.
        TestDatabase packAgain(pack, "Supervisor");
        EditEntry(packAgain, m_soup, [](EntryRecord& record) { record.text = "Onion soup, second edition"; });
    }
    RunDialog("import", "Recipes");
    // Both sides changed the same note, and the local text wins. There are still three entries, so
    // the second import recognised the earlier ones instead of adding them anew.
    EXPECT_THAT(StoredTexts(CurrentDatabase()), testing::UnorderedElementsAre("Mine", "Onion soup, my way", ""));
    EXPECT_EQ(ActiveViewType(), ViewType::Notebook);
}

TEST_F(AddOnDataScenario, ViewOpensThePackWhichCannotThenBeMergedIntoItself)
{
    MakePack("Recipes");
    MakePack("Garden");
    RunDialog("view", "Recipes");
    EXPECT_EQ(CurrentDatabase().Name(), "Recipes");
    // Viewing made the pack the current database, so importing it would have the same database as
    // source and target.
    RunDialog("import", "Recipes", "Can't merge a database with itself.");
    EXPECT_EQ(StoredTexts(CurrentDatabase()).size(), 2);
}

TEST_F(AddOnDataScenario, WithoutADatabaseInThePackOnlyCancelIsOffered)
{
    script.ExpectDialog("View/Import Grandel Data", [](QDialog& dialog) {
        const auto& list = Find<QListWidget>(dialog, "list");
        // Must hold before item(0) is used, which is null in an empty list.
        ASSERT_EQ(list.count(), 3);
        EXPECT_EQ(list.item(0)->text(), "!!No Grandel data was found!!");
        EXPECT_FALSE(Find<QPushButton>(dialog, "ok").isEnabled());
        EXPECT_FALSE(Find<QWidget>(dialog, "import").isEnabled());
        Click(dialog, "cancel");
    });
    Trigger(Command::AddOnData);
}
