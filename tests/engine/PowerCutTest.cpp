#include "PowerCut.h"

#include "engine/DatabaseFiles.h"
#include "engine/sql/SqlConnection.h"
#include "engine/sql/Transaction.h"
#include "support/TestDatabase.h"

namespace {

constexpr int Rounds = 3;
constexpr int SeedsPerPoint = 3;

/// One round: a note of several pages, so that a torn write would show, and the count of the notes in another entry,
/// in one transaction.
Result WriteRound(OXDatabase& database, EntryId counterId, int round)
{
    OXEntry counter(database);
    KV_TRY(counter.ReadById(counterId, ReadMode::ForChange));
    OXEntry note(database);
    note.InitNew(EntryType::Note);
    note.Record().title = QString("round %1").arg(round);
    note.Record().text = note.Record().title.repeated(1000);
    counter.Record().text = QString::number(counter.Record().text.toInt() + 1);

    Transaction transaction(database.Sql());
    KV_TRY(note.Write());
    KV_TRY(counter.Write(WriteMode::KeepLock));
    return transaction.Commit();
}

class PowerCutTest : public testing::Test {
protected:
    PowerCutTest()
    {
        TestDatabase made(DatabaseKind::Network, "template");
        counter = AddEntry(made, EntryType::Note, "0");
    }

    /// What a walk found: for each point and seed at which the database came back unsound, what was wrong.
    struct Outcome {
        int runs = 0;
        QStringList damaged;
    };

    /// Cuts the power at every change that the rounds make to the files in turn, and looks at what is left.
    Outcome Walk(const char* settings, bool stopAtFirstDamage = false)
    {
        int changes = 0;
        {
            Fresh();
            const PowerCut layer(0, 0);
            EXPECT_EQ(WriteUntilThePowerGoes(settings), Rounds);
            changes = layer.Changes();
        }
        Outcome outcome;
        for (int cutAt = 1; cutAt <= changes && !(stopAtFirstDamage && !outcome.damaged.isEmpty()); ++cutAt) {
            for (quint32 seed = 0; seed < SeedsPerPoint; ++seed) {
                Fresh();
                int confirmed = 0;
                {
                    PowerCut layer(cutAt, seed * changes + cutAt);
                    confirmed = WriteUntilThePowerGoes(settings);
                    EXPECT_TRUE(layer.HasCut());
                    layer.LeaveWhatTheDiskHeld();
                }
                ++outcome.runs;
                if (const QString damage = Damage(confirmed); !damage.isEmpty())
                    outcome.damaged
                        << QString("cut at %1 of %2, seed %3: %4").arg(cutAt).arg(changes).arg(seed).arg(damage);
            }
        }
        return outcome;
    }

    void Fresh()
    {
        static_cast<void>(DatabaseFiles::Remove(path));
        for (const char* extension : DatabaseFiles::Extensions)
            ASSERT_TRUE(QFile::copy(TestPath("template") + extension, path + extension));
    }

    /// Gives the rounds that were confirmed.
    int WriteUntilThePowerGoes(const char* settings)
    {
        RecordingListener listener;
        OXDatabase database(listener);
        if (database.Open(path, "Supervisor") != Result::Ok)
            return 0;
        if (database.Sql().ExecuteScript(settings) != Result::Ok)
            return 0;
        int confirmed = 0;
        while (confirmed < Rounds && WriteRound(database, counter, confirmed) == Result::Ok)
            ++confirmed;
        return confirmed;
    }

    /// Empty when the database is sound and holds every round that was confirmed, whole, and at most one more.
    QString Damage(int confirmed)
    {
        RecordingListener listener;
        OXDatabase database(listener);
        if (const Result opened = database.Open(path, "Supervisor"); opened != Result::Ok)
            return "it does not open: " + DescribeResult(opened);
        SqlStatement check = database.Sql().Query("PRAGMA integrity_check");
        if (!check.Next() || check.Text(0) != "ok")
            return "it is not sound: " + check.Text(0);

        int notes = 0;
        for (const EntryId id : database.ChangesSince(0)) {
            OXEntry entry(database);
            if (entry.ReadById(id) != Result::Ok)
                return QString("entry %1 cannot be read").arg(id);
            const EntryRecord& record = entry.Record();
            if (record.title.isEmpty())
                continue;
            if (record.text != record.title.repeated(1000))
                return record.title + " is not whole";
            ++notes;
        }
        OXEntry count(database);
        if (count.ReadById(counter) != Result::Ok || count.Record().text.toInt() != notes)
            return QString("the count does not match the %1 notes").arg(notes);
        if (notes < confirmed || notes > confirmed + 1)
            return QString("%1 rounds were confirmed, and %2 are there").arg(confirmed).arg(notes);
        return {};
    }

    EntryId counter = 0;
    QString path = TestPath("work");
};

} // namespace

TEST_F(PowerCutTest, EveryConfirmedWriteSurvivesAPowerCutAtAnyPoint)
{
    const Outcome outcome = Walk("");
    EXPECT_GT(outcome.runs, Rounds * SeedsPerPoint * 4);
    EXPECT_EQ(outcome.damaged.mid(0, 5), QStringList()) << outcome.damaged.size() << " of " << outcome.runs;
}

// The walk must be able to fail, and it does with each of the weaker settings: without syncs, with the journal in
// memory, and without the sync of the directory after the journal is deleted, which commits a write.
TEST_F(PowerCutTest, FindsWhatWeakerSettingsLose)
{
    for (const char* settings :
         {"PRAGMA synchronous = OFF", "PRAGMA journal_mode = MEMORY", "PRAGMA synchronous = FULL"})
        EXPECT_FALSE(Walk(settings, true).damaged.isEmpty()) << settings;
}

TEST(ConnectionSettings, AreThoseThatKeepConfirmedWritesThroughAPowerCut)
{
    TestDatabase db;
    const std::pair<const char*, const char*> settings[] = {
        {"PRAGMA synchronous", "3"},       // EXTRA: the directory is synced once the journal is deleted.
        {"PRAGMA journal_mode", "delete"}, // A journal on the disk, which a network mount can share.
        {"PRAGMA locking_mode", "normal"}, // Other programs may open the file between our writes.
        {"PRAGMA foreign_keys", "1"},
        {"PRAGMA trusted_schema", "0"}, // Whoever can write the file cannot make it run functions of ours.
    };
    for (const auto& [pragma, expected] : settings) {
        SqlStatement query = db.Sql().Query(pragma);
        ASSERT_TRUE(query.Next()) << pragma;
        EXPECT_EQ(query.Text(0), expected) << pragma;
    }
}
