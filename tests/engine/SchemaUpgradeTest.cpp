/*
 * Takes a database whose change log has the first version's form through the upgrade to the
 * present version. Opening the file upgrades it if no other program is logged in, and one test
 * calls UpgradeSchema directly to make it fail. The tests compare user_version, the schema text
 * and the rows of entry_changes before and after, since programs find each other's changes by the
 * stamps in that table.
 */
#include "engine/Schema.h"
#include "engine/sql/SqlConnection.h"
#include "support/FirstVersionFile.h"
#include "support/TestDatabase.h"

using testing::ElementsAre;

namespace {

constexpr int FirstVersion = 1;
constexpr int PresentVersion = 2;

using LogRow = std::pair<qint64, EntryId>;

class SchemaUpgrade : public testing::Test {
protected:
    // The member db is already open when this body runs, and the script then gives it the first
    // version's change log.
    SchemaUpgrade() { EXPECT_OK(db.Sql().ExecuteScript(FirstVersionChangeLog)); }

    static qint64 Version(OXDatabase& database)
    {
        // A failed query gives -1, which equals no version that the tests expect.
        return database.Sql().QueryNumber("PRAGMA user_version").value_or(-1);
    }

    static std::vector<LogRow> ChangeLog(OXDatabase& database)
    {
        std::vector<LogRow> rows;
        SqlStatement statement = database.Sql().Query("SELECT stamp, entry FROM entry_changes ORDER BY stamp");
        while (statement.Next())
            rows.emplace_back(statement.Int64(0), statement.Int(1));
        return rows;
    }

    static QString SchemaText(OXDatabase& database)
    {
        SqlStatement statement = database.Sql().Query("SELECT group_concat(sql, ';') FROM sqlite_schema");
        return statement.Next() ? statement.Text(0) : QString();
    }

    static void Rename(OXDatabase& database, EntryId id, const QString& text)
    {
        EditEntry(database, id, [&](EntryRecord& record) { record.text = text; });
    }

    TestDatabase db{DatabaseKind::Network};
};

} // namespace

TEST_F(SchemaUpgrade, AFirstVersionFileIsUpgradedWhenAloneAndKeepsEveryEntryAndChange)
{
    const EntryId kept = AddEntry(db, EntryType::Note, "kept");
    const EntryId changed = AddEntry(db, EntryType::Task, "changed");
    const EntryId gone = AddEntry(db, EntryType::Note, "gone");
    Rename(db, changed, "changed again");
    ASSERT_OK(ReadEntry(db, gone, ReadMode::ForChange).DeleteEntry());

    EntryId added = NoEntry;
    {
        // While another program is logged in, it may be an earlier release, and the file stays as it is.
        TestDatabase other(db.Path(), "Supervisor");
        EXPECT_EQ(Version(other), FirstVersion);
        const qint64 before = db.ChangeStamp();
        added = AddEntry(other, EntryType::Note, "from the other program");
        EXPECT_THAT(db.ChangesSince(before), ElementsAre(added));
    }
    EXPECT_EQ(Version(db), FirstVersion);
    const std::vector<LogRow> log = ChangeLog(db);
    // The log keeps one row for each entry, not for each change: six changes to four entries leave
    // four rows. The renamed entry moved to a new stamp, and the deleted one still has its row.
    ASSERT_EQ(log.size(), 4U);
    EXPECT_EQ(log.back(), LogRow(db.ChangeStamp(), added));

    // The other login has ended by now, but that alone upgrades nothing; the upgrade comes with
    // the next opening.
    db.Close();
    ASSERT_OK(db.Open(db.Path(), "Supervisor"));
    EXPECT_EQ(Version(db), PresentVersion);
    // Stamps must survive unchanged, or a stamp remembered from before the upgrade would select
    // the wrong changes.
    EXPECT_EQ(ChangeLog(db), log);
    EXPECT_EQ(db.Sql().QueryNumber("SELECT count(*) FROM sqlite_schema WHERE type = 'trigger'"), 2);
    // SQLite keeps a row in sqlite_sequence for a filled AUTOINCREMENT table, so 0 shows that the
    // new log numbers its stamps in another way.
    EXPECT_EQ(db.Sql().QueryNumber("SELECT count(*) FROM sqlite_sequence WHERE name = 'entry_changes'"), 0);
    EXPECT_EQ(ReadEntry(db, kept).Record().text, "kept");
    EXPECT_EQ(ReadEntry(db, changed).Record().text, "changed again");
    EXPECT_EQ(ReadEntry(db, added).Record().text, "from the other program");
    EXPECT_FALSE(EntryExists(db, gone));

    // The entry with the latest stamp changes again: its stamp must move past its own old one.
    qint64 stamp = db.ChangeStamp();
    // The second round starts from a stamp that was itself given after the upgrade.
    for (int change = 0; change < 2; ++change) {
        Rename(db, added, QString("change %1").arg(change));
        EXPECT_THAT(db.ChangesSince(stamp), ElementsAre(added)) << change;
        EXPECT_GT(db.ChangeStamp(), stamp);
        stamp = db.ChangeStamp();
    }
    const EntryId later = AddEntry(db, EntryType::Note, "later");
    EXPECT_GT(later, added) << "an id is never given twice";
    EXPECT_THAT(db.ChangesSince(stamp), ElementsAre(later));
}

TEST_F(SchemaUpgrade, TwoProgramsSeeEachOthersChangesInAnUpgradedFile)
{
    db.Close();
    // Reopening must come before the second login, which would hold the upgrade back.
    ASSERT_OK(db.Open(db.Path(), "Supervisor"));
    ASSERT_EQ(Version(db), PresentVersion);
    TestDatabase other(db.Path(), "Supervisor");

    qint64 stamp = db.ChangeStamp();
    const EntryId theirs = AddEntry(other, EntryType::Note, "theirs");
    EXPECT_THAT(db.ChangesSince(stamp), ElementsAre(theirs));

    stamp = other.ChangeStamp();
    const EntryId ours = AddEntry(db, EntryType::Task, "ours");
    Rename(db, theirs, "changed here");
    // The order is that of the latest change, so theirs, though added first, comes after ours and
    // is listed once.
    EXPECT_THAT(other.ChangesSince(stamp), ElementsAre(ours, theirs));

    stamp = db.ChangeStamp();
    ASSERT_OK(ReadEntry(other, ours, ReadMode::ForChange).DeleteEntry());
    // A deletion is reported like a change, by the id of an entry that can no longer be read.
    EXPECT_THAT(db.ChangesSince(stamp), ElementsAre(ours));
}

TEST_F(SchemaUpgrade, AnUpgradeThatFailsPartwayLeavesTheFirstVersionWhole)
{
    AddEntry(db, EntryType::Note, "kept");
    // No free page is left, and the file may not grow: the new change log has nowhere to go.
    ASSERT_OK(db.Sql().ExecuteScript("VACUUM"));
    // The pages are counted after VACUUM, which can shrink the file. The limit applies to this
    // connection alone, so UpgradeSchema has to run on the same one to meet it.
    const qint64 pages = db.Sql().QueryNumber("PRAGMA page_count").value_or(0);
    ASSERT_OK(db.Sql().ExecuteScript(("PRAGMA max_page_count = " + std::to_string(pages)).c_str()));
    const QString schema = SchemaText(db);
    const std::vector<LogRow> log = ChangeLog(db);

    EXPECT_NE(UpgradeSchema(db.Sql()), Result::Ok);
    // Version, schema and log must all be as before, so the steps of the upgrade have to succeed
    // or be undone together.
    EXPECT_EQ(Version(db), FirstVersion);
    EXPECT_EQ(SchemaText(db), schema);
    EXPECT_EQ(ChangeLog(db), log);

    constexpr qint64 RoomEnough = 1'000'000;
    ASSERT_OK(db.Sql().ExecuteScript(("PRAGMA max_page_count = " + std::to_string(RoomEnough)).c_str()));
    // The same connection tries again once there is room, which shows that the failure left
    // nothing behind to block a second attempt.
    EXPECT_OK(UpgradeSchema(db.Sql()));
    EXPECT_EQ(Version(db), PresentVersion);
    EXPECT_EQ(ChangeLog(db), log);
    EXPECT_THAT(SchemaText(db).toStdString(), testing::Not(testing::HasSubstr("log_added_entry")));
}

TEST_F(SchemaUpgrade, OnlyKnownVersionsOpen)
{
    // Only the number changes between cases while the tables stay as they were, so CheckSchema has
    // to judge by the number. SQLite reports 0 for a file in which none was set.
    const std::pair<int, Result> cases[] = {
        {0, Result::Damaged},
        {FirstVersion, Result::Ok},
        {PresentVersion, Result::Ok},
        {PresentVersion + 1, Result::NewerVersion},
    };
    for (const auto& [version, expected] : cases) {
        ASSERT_OK(db.Sql().ExecuteScript(("PRAGMA user_version = " + std::to_string(version)).c_str()));
        EXPECT_EQ(CheckSchema(db.Sql()), expected) << version;
    }
}
