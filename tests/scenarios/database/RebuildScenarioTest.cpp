/*
 * Tests the commands that rebuild a database and its recurring entries. A rebuild passes through
 * two dialogs, the first for the database and the second for the name under which the old files
 * are kept. RunRebuild answers the first with the open database and hands the second to the test.
 * Afterwards the tests look at which database is open, what it holds, whether the view came back
 * and what became of the old files.
 */
#include "engine/sql/SqlConnection.h"
#include "os/Files.h"
#include "os/Paths.h"
#include "support/StoredEntries.h"
#include "support/app/AppTest.h"

namespace {

class RebuildScenario : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // The one note by which a rebuilt database and its backup are recognised.
        m_note = AddEntry(CurrentDatabase(), EntryType::Note, "Keep me");
        OpenView(ViewType::Notebook);
    }

    /// Chooses the open database in the first dialog, and leaves the second to `step`.
    void RunRebuild(const DialogScript::Step& step)
    {
        script.ExpectDialog("Rebuild Database", [](QDialog& dialog) {
            Type(dialog, "name", "test");
            Click(dialog, "ok");
        });
        script.ExpectDialog("Database Rebuild", step);
        Trigger(Command::RebuildDatabase);
        // Fails if one of the queued dialogs or messages did not appear.
        ASSERT_TRUE(script.IsFinished());
    }

    static QString InFiles(const QString& name) { return Paths::FilesDirectory() + '/' + name; }

    EntryId m_note = NoEntry;
};

} // namespace

TEST_F(RebuildScenario, RefusesUnfitBackupNamesAndThenRebuildsAndReopens)
{
    // Only one file of a database exists under this name, and not the main .efl one. That is
    // enough for the name to count as taken.
    ASSERT_OK(WriteFile(InFiles("taken.gfl"), "another database's file"));
    RunRebuild([&](QDialog& dialog) {
        SavePicture(dialog, "rebuild-database");
        // TEST is refused for a database called test, so the names are compared without regard to
        // case.
        const std::pair<QString, QString> refusals[] = {
            {"", "A backup name must be provided."},
            {"TEST", "Backup name cannot be same as rebuild name."},
            {"../elsewhere", "Database name is invalid"},
            {"taken", "File already exists."},
        };
        for (const auto& [name, message] : refusals) {
            Type(dialog, "backup", name);
            script.ExpectMessage(message);
            Click(dialog, "ok");
            // A refused name leaves the dialog open for another try. The database is already
            // closed at this point, as the next line checks.
            ASSERT_TRUE(dialog.isVisible()) << name.toStdString();
            EXPECT_FALSE(CurrentDatabase().IsOpen());
        }
        SavePicture(dialog, "rebuild-database-again");
        Type(dialog, "backup", "before");
        script.ExpectMessage("Database successfully rebuilt.");
        Click(dialog, "ok");
    });
    EXPECT_EQ(CurrentDatabase().Name(), "test");
    EXPECT_EQ(StoredTexts(CurrentDatabase()), QStringList{"Keep me"});
    EXPECT_EQ(ActiveViewType(), ViewType::Notebook);
    // The refused name pointed out of the files directory, and nothing may have been written
    // there.
    EXPECT_FALSE(QFileInfo::exists(Paths::FilesDirectory() + "/../elsewhere.efl"));
    // The old files live on under the backup name with the same content as the rebuilt ones.
    TestDatabase old(InFiles("before"), "Supervisor");
    EXPECT_EQ(StoredTexts(old), QStringList{"Keep me"});
}

TEST_F(RebuildScenario, ADamagedDatabaseIsRebuiltFromWhatCanBeReadAndSaysSo)
{
    const QString damaged = CreateDatabase("damaged");
    {
        // The braces close the database before its file is read and overwritten as plain bytes.
        TestDatabase filled(damaged, "Supervisor");
        // Each text is repeated 40 times, which makes about 440 bytes per note and spreads the 400
        // notes over many pages.
        for (int index = 0; index < 400; ++index)
            AddEntry(filled, EntryType::Note, QString("Filler %1 ").arg(index).repeated(40));
    }
    QByteArray main = *ReadFile(damaged + ".efl");
    const int pageSize = 4096;
    // A page that holds the notes of entries, wherever the file puts it among the pages of its indexes.
    const qsizetype found = main.indexOf("Filler 200 Filler");
    // A failed search gives -1, which the division below would turn into page 0, and the wrong
    // page would be destroyed.
    ASSERT_GT(found, 0);
    // Dividing and multiplying rounds down to the start of the page: an offset of 10000 becomes 2
    // × 4096 = 8192. The whole page is then overwritten, and the file keeps its length.
    main.replace(found / pageSize * pageSize, pageSize, QByteArray(pageSize, '\x5A'));
    ASSERT_OK(WriteFile(damaged + ".efl", main));

    script.ExpectDialog("Rebuild Database", [](QDialog& dialog) {
        Type(dialog, "name", "damaged");
        Click(dialog, "ok");
    });
    script.ExpectDialog("Database Rebuild", [&](QDialog& dialog) {
        Type(dialog, "backup", "salvaged");
        // This message takes the place of the plain report of success, and tells the user where
        // the old files are.
        script.ExpectMessage("The old files stay whole under the name salvaged.");
        Click(dialog, "ok");
    });
    Trigger(Command::RebuildDatabase);
    ASSERT_TRUE(script.IsFinished());
    // The rebuilt database is open now, although test was open when the command began.
    EXPECT_EQ(CurrentDatabase().Name(), "damaged");
    // Byte for byte the damaged file, so the rebuild did not write to the old data.
    EXPECT_EQ(*ReadFile(InFiles("salvaged.efl")), main);
}

TEST_F(RebuildScenario, CancellingReopensTheDatabaseThatWasOpen)
{
    const QString other = CreateDatabase("other");
    // Cancels at the second dialog, after the database has been chosen.
    RunRebuild([](QDialog& dialog) { Click(dialog, "cancel"); });
    EXPECT_EQ(CurrentDatabase().Name(), "test");
    EXPECT_EQ(ActiveViewType(), ViewType::Notebook);
}

TEST_F(RebuildScenario, RecurringEntriesGetTheirDatesBack)
{
    const EntryId trip = AddSchedule(CurrentDatabase(), "Trip", PackedDateTime(2026, 5, 4, 0));
    EditEntry(CurrentDatabase(), trip, [](EntryRecord& record) {
        // A trip of three days, from 4 to 6 May.
        record.SetMultiDay(PackedDateTime(2026, 5, 4, 0), PackedDateTime(2026, 5, 6, 0));
    });
    // As a damaged file might hold it: the last day no longer follows from the first.
    ASSERT_OK(CurrentDatabase().Sql().Execute("UPDATE entries SET range_end = range_begin WHERE id = ?", trip));
    script.ExpectDialog("Rebuild Recurring", [](QDialog& dialog) {
        SavePicture(dialog, "rebuild-recurring");
        Click(dialog, "ok");
    });
    Trigger(Command::RebuildRecurring);
    // The last day is 6 May again, so it was worked out from the rest of the entry and not from
    // the range_end column, which held 4 May.
    EXPECT_EQ(ReadEntry(CurrentDatabase(), trip).Record().rangeEnd.ToQDate(), QDate(2026, 5, 6));
    EXPECT_EQ(ActiveViewType(), ViewType::Notebook);
}
