#include "engine/locks/KVLogonRegistry.h"
#include "engine/sql/SqlConnection.h"
#include "support/TestDatabase.h"

#include <QProcess>
#include <QThread>

namespace {

constexpr int PatienceMs = 240'000;

class DurabilityTest : public testing::Test {
protected:
    /// With `dieAt`, the writer kills itself just before its dieAt-th change to the files.
    std::unique_ptr<QProcess> StartWriter(const QString& name, int rounds, int dieAt = 0)
    {
        QStringList arguments{db.Path(), name, QString::number(counter), QString::number(rounds)};
        if (dieAt > 0)
            arguments << QString::number(dieAt);
        auto writer = std::make_unique<QProcess>();
        writer->start(PeerProgram("entry_writer"), arguments);
        return writer;
    }

    /// The titles of the writers' notes, after checking that each is whole and that the counter agrees.
    QStringList CheckedTitles()
    {
        SqlStatement check = db.Sql().Query("PRAGMA integrity_check");
        EXPECT_TRUE(check.Next() && check.Text(0) == "ok");

        QStringList titles;
        for (const EntryId id : db.ChangesSince(0)) {
            const EntryRecord record = ReadEntry(db, id).Record();
            if (record.title.isEmpty())
                continue;
            EXPECT_TRUE(record.text == record.title.repeated(2000));
            titles << record.title;
        }
        EXPECT_EQ(ReadEntry(db, counter).Record().text.toInt(), titles.size());
        EXPECT_EQ(titles.removeDuplicates(), 0);
        return titles;
    }

    TestDatabase db{DatabaseKind::Network};
    const EntryId counter = AddEntry(db, EntryType::Note, "0");
};

} // namespace

TEST_F(DurabilityTest, AKilledWriterKeepsWhatItConfirmedAndNothingHalfDone)
{
    for (int attempt = 0; attempt < 20; ++attempt) {
        const QString name = QString("run%1").arg(attempt);
        const auto writer = StartWriter(name, 1'000'000);
        ASSERT_TRUE(writer->waitForReadyRead(PatienceMs)) << writer->readAllStandardError().constData();
        QThread::usleep(attempt * 370); // Not a wait: it moves the kill to another point of the write.
        writer->kill();
        writer->waitForFinished();

        const qsizetype confirmed = writer->readAllStandardOutput().count('\n');
        const QStringList stored = CheckedTitles().filter(name + ":");
        EXPECT_TRUE(stored.contains(name + ":" + QString::number(confirmed - 1)));
        // The kill may fall between a commit and its confirmation.
        EXPECT_THAT(stored.size(), testing::AnyOf(confirmed, confirmed + 1));
    }
}

TEST_F(DurabilityTest, AWriterKilledBeforeAnyOneChangeToTheFilesKeepsWhatItConfirmedAndNothingHalfDone)
{
    // A kill leaves whatever reached the files. Dying before each write, truncation, flush and deletion in turn
    // tries every state that a kill can leave, until the writer gets through all its rounds.
    constexpr int Rounds = 2;
    constexpr int MostChanges = 2000;
    bool finished = false;
    for (int dieAt = 1; dieAt < MostChanges && !finished; ++dieAt) {
        const QString name = QString("die%1").arg(dieAt);
        const auto writer = StartWriter(name, Rounds, dieAt);
        ASSERT_TRUE(writer->waitForFinished(PatienceMs));
        finished = writer->exitStatus() == QProcess::NormalExit;
        EXPECT_TRUE(!finished || writer->exitCode() == 0) << writer->readAllStandardError().constData();

        const qsizetype confirmed = writer->readAllStandardOutput().count('\n');
        const QStringList stored = CheckedTitles().filter(name + ":");
        SCOPED_TRACE(qPrintable(name));
        EXPECT_TRUE(confirmed == 0 || stored.contains(name + ":" + QString::number(confirmed - 1)));
        EXPECT_THAT(stored.size(), testing::AnyOf(confirmed, confirmed + 1));
    }
    EXPECT_TRUE(finished);
}

TEST_F(DurabilityTest, EightWritersLoseAndDuplicateNothing)
{
    constexpr int Writers = 8;
    constexpr int Rounds = 15;
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int index = 0; index < Writers; ++index)
        writers.push_back(StartWriter(QString("writer%1").arg(index), Rounds));
    for (const auto& writer : writers) {
        writer->waitForFinished(PatienceMs);
        EXPECT_EQ(writer->exitCode(), 0) << writer->readAllStandardError().constData();
    }
    EXPECT_EQ(CheckedTitles().size(), Writers * Rounds);
    EXPECT_EQ(db.ChangesSince(0).size(), 1 + 2 * Writers * Rounds);
}

TEST_F(DurabilityTest, AKilledHoldersLockAndLoginComeFree)
{
    const auto holder = StartWriter("holder", 0);
    ASSERT_TRUE(holder->waitForReadyRead(PatienceMs));
    OXEntry entry(db);
    EXPECT_EQ(entry.ReadById(counter, ReadMode::ForChange), Result::EntryInUse);
    EXPECT_FALSE(db.Logons().AcquireExclusive());

    holder->kill();
    holder->waitForFinished();
    EXPECT_OK(entry.ReadById(counter, ReadMode::ForChange));
    EXPECT_TRUE(db.Logons().AcquireExclusive());
}
