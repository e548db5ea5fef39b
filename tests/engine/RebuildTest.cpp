#include "engine/entry/OXTextIndex.h"
#include "engine/locks/KVLogonRegistry.h"
#include "engine/maintenance/KVDBRebuilder.h"
#include "engine/query/QuerySchema.h"
#include "engine/sql/SqlConnection.h"
#include "engine/sql/Transaction.h"
#include "os/Files.h"
#include "os/ScratchFolder.h"
#include "support/StoredEntries.h"
#include "support/TestDatabase.h"

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool OnOneFileSystem(const QString& one, const QString& other)
{
    struct stat first {
    }, second{};
    return ::stat(QFile::encodeName(one).constData(), &first) == 0 &&
           ::stat(QFile::encodeName(other).constData(), &second) == 0 && first.st_dev == second.st_dev;
}

/// A folder made for the test on a file system other than that of the test's folder, where the machine has one that
/// the test may write: most have a memory file system for shared memory or for the user's runtime files.
std::unique_ptr<QTemporaryDir> FolderOnAnotherFileSystem()
{
    const QStringList places = {"/dev/shm",
                                "/run/shm",
                                qEnvironmentVariable("XDG_RUNTIME_DIR"),
                                QString("/run/user/%1").arg(::getuid()),
                                qEnvironmentVariable("TMPDIR"),
                                "/tmp",
                                "/var/tmp",
                                "/run"};
    for (const QString& place : places) {
        if (place.isEmpty() || OnOneFileSystem(place, TestPath("")))
            continue;
        auto folder = std::make_unique<QTemporaryDir>(place + "/rebuild-test-XXXXXX");
        if (folder->isValid() && !OnOneFileSystem(folder->path(), TestPath("")))
            return folder;
    }
    return nullptr;
}

class Rebuild : public testing::Test {
protected:
    Rebuild()
    {
        EXPECT_OK(db.LinkEntries(note, task));
        EditEntry(db, series, [](EntryRecord& record) { record.exceptions = {QDate(2026, 3, 3)}; });
        EditEntry(db, note, [](EntryRecord& record) { record.text = "Agenda, second draft"; });
        const EntryId gone = AddEntry(db, EntryType::Note, "Deleted");
        OXEntry entry(db);
        EXPECT_OK(entry.ReadById(gone, ReadMode::ForChange));
        EXPECT_OK(entry.DeleteEntry());
        before = StoredRecords(db);
        beforeRevisions = Rows("SELECT * FROM revisions");
        db.Close();
    }

    QStringList Rows(const std::string& select)
    {
        QStringList rows;
        SqlStatement row = db.Sql().Query(select);
        while (row.Next())
            rows << row.Text(0) + ' ' + row.Text(1) + ' ' + row.Text(2);
        return rows;
    }

    Result RunRebuild() { return rebuilder.Rebuild(backup, db.Path(), TestPath("")); }

    QMap<QString, QByteArray> Files(const QString& path)
    {
        QMap<QString, QByteArray> files;
        for (const char* extension : DatabaseFiles::Extensions)
            files[extension] = ReadFile(path + extension).ValueOr({});
        return files;
    }

    TestDatabase db;
    EntryId note = AddEntry(db, EntryType::Note, "Agenda");
    EntryId task = AddEntry(db, EntryType::Task, "Book the room");
    EntryId series = AddSeries(db, EntryType::Schedule, "Stand-up", {.kind = RecurrenceKind::Daily, .weekdaySet = 127},
                               PackedDateTime(2026, 3, 2, 540), PackedDateTime(2026, 3, 9, 540));
    EntryId address = AddAddress(db, "Pat", "O'Neil", "Airplane Co");
    std::vector<EntryRecord> before;
    QStringList beforeRevisions;
    QString backup = TestPath("old");
    KVDBRebuilder rebuilder;
};

} // namespace

TEST_F(Rebuild, KeepsIdsRevisionsLinksAndExceptionsAndMakesTheSearchWordsAnew)
{
    const QMap<QString, QByteArray> oldFiles = Files(db.Path());
    const std::string schema = "SELECT type, name, sql FROM sqlite_schema WHERE tbl_name = 'entries' ORDER BY name";
    QStringList oldSchema;
    {
        SqlConnection sql;
        ASSERT_OK(sql.Open(db.Path() + ".efl"));
        ASSERT_OK(sql.Execute("DELETE FROM entry_words"));
        ASSERT_OK(sql.Execute("DELETE FROM phone_numbers"));
        ASSERT_OK(db.Open(db.Path()));
        oldSchema = Rows(schema);
        // Keys that an index sorts otherwise than the lists do, which their own index holds.
        AddAddress(db, QString::fromUcs4(U"\U0001F600"), "Lee");
        AddAddress(db, QString(QChar(0xFF41)), "Lee");
        before = StoredRecords(db);
        beforeRevisions = Rows("SELECT * FROM revisions");
        db.Close();
    }
    ASSERT_OK(RunRebuild());
    EXPECT_EQ(rebuilder.LostEntries(), 0);
    EXPECT_FALSE(rebuilder.LostRows());

    ASSERT_OK(db.Open(db.Path()));
    // The indexes that the copy makes after the entries' rows, and the one that it keeps up to date with them, are all
    // there, as they were, and hold the rows that they should.
    EXPECT_EQ(Rows(schema), oldSchema);
    EXPECT_EQ(Rows("PRAGMA integrity_check"), QStringList{"ok  "});
    EXPECT_EQ(Rows("SELECT count(*), 0, 0 FROM entries INDEXED BY entries_keyed_out_of_order WHERE " +
                   std::string(HasOutOfOrderSortKey)),
              QStringList{"2 0 0"});
    EXPECT_TRUE(StoredRecords(db) == before);
    EXPECT_EQ(Rows("SELECT * FROM revisions"), beforeRevisions);
    EXPECT_EQ(db.LinkedEntries(note), std::vector{task});
    EXPECT_EQ(Rows("SELECT count(*), 0, 0 FROM tombstones"), QStringList{"1 0 0"});
    EXPECT_EQ(Rows("SELECT count(*), 0, 0 FROM phone_numbers"), QStringList{"0 0 0"}); // Pat has no phone.
    OXKeyPhrase phrase;
    ASSERT_TRUE(phrase.SetText("draft", true));
    EXPECT_EQ(OXTextIndex(db).Search(phrase, NoFeedback()).ValueOr({}), OXEntrySet({note}));
    // A new entry takes no id that was ever used.
    EXPECT_GT(AddEntry(db, EntryType::Note, "New"), address + 1);

    // The old set stays whole under the backup name, and opens.
    db.Close();
    TestDatabase old(backup, "Supervisor");
    EXPECT_EQ(ReadEntry(old, note).Record().text, "Agenda, second draft");
}

TEST_F(Rebuild, TakesItsCopyFromATemporaryFolderOnAnotherFileSystem)
{
    // The copy is renamed into place from a folder on the database's own file system, and copied from any other.
    const std::unique_ptr<QTemporaryDir> elsewhere = FolderOnAnotherFileSystem();
    if (!elsewhere)
        GTEST_SKIP() << "No other file system to hold the temporary files.";
    ASSERT_OK(rebuilder.Rebuild(backup, db.Path(), elsewhere->path()));
    EXPECT_EQ(QDir(elsewhere->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    ASSERT_OK(DatabaseFiles::CheckIntegrity(db.Path()));
    ASSERT_OK(db.Open(db.Path()));
    EXPECT_TRUE(StoredRecords(db) == before);
}

TEST_F(Rebuild, CopiesAFileOfManyBatchesWholeInOrderAndCanBeCancelledOnTheWay)
{
    // More entries than one transaction of the copy holds, and a last batch that is not full.
    constexpr int Filler = 5600;
    std::vector<EntryRecord> all;
    {
        TestDatabase filled(db.Path(), "Supervisor");
        Transaction batch(filled.Sql());
        for (int index = 0; index < Filler; ++index)
            AddEntry(filled, EntryType::Note, QString("Filler %1").arg(index));
        ASSERT_OK(batch.Commit());
        all = StoredRecords(filled);
        // An old file that lacks its entries' revisions has them made anew, a first one for each, in every batch.
        ASSERT_OK(filled.Sql().Execute("DELETE FROM revisions"));
    }
    const QMap<QString, QByteArray> oldFiles = Files(db.Path());

    struct Progress : KVTaskFeedbackProtocol {
        bool Step(qint64 done, qint64 total) override
        {
            steps.push_back(done);
            last = total;
            return done < cancelAt;
        }
        qint64 cancelAt = std::numeric_limits<qint64>::max();
        std::vector<qint64> steps;
        qint64 last = 0;
    };
    Progress cancelling;
    cancelling.cancelAt = Filler / 2;
    EXPECT_EQ(rebuilder.Rebuild(backup, db.Path(), TestPath(""), cancelling), Result::Cancelled);
    EXPECT_TRUE(Files(db.Path()) == oldFiles);
    EXPECT_FALSE(QFileInfo::exists(backup + ".efl"));

    Progress progress;
    ASSERT_OK(rebuilder.Rebuild(backup, db.Path(), TestPath(""), progress));
    EXPECT_TRUE(std::is_sorted(progress.steps.begin(), progress.steps.end()));
    EXPECT_EQ(progress.last, static_cast<qint64>(all.size()));
    ASSERT_OK(db.Open(db.Path()));
    EXPECT_TRUE(StoredRecords(db) == all);
    EXPECT_EQ(db.Sql().QueryNumber("SELECT count(*) FROM revisions"), static_cast<qint64>(all.size()));
    EXPECT_EQ(db.Sql().QueryNumber("SELECT count(*) FROM entry_bodies JOIN revisions USING (uuid, revision)"
                                   " WHERE parent = 0"),
              static_cast<qint64>(all.size()));
}

TEST_F(Rebuild, ItsFilesForTheTimeOfTheCopyAreForItsOwnerAlone)
{
    // What the copy's files hold is the database's own, notes included, in a folder that others may read.
    struct Looking : KVTaskFeedbackProtocol {
        bool Step(qint64, qint64) override
        {
            QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                struct stat status {};
                const QString file = files.next();
                if (::stat(QFile::encodeName(file).constData(), &status) == 0) {
                    seen << QFileInfo(file).fileName();
                    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
                        open << QFileInfo(file).fileName();
                }
            }
            return true;
        }
        QString folder;
        QStringList seen;
        QStringList open;
    };
    const QTemporaryDir work(TestPath("work-XXXXXX"));
    ASSERT_TRUE(work.isValid());
    Looking looking;
    looking.folder = work.path();
    const mode_t mask = ::umask(022);
    const Result result = rebuilder.Rebuild(backup, db.Path(), work.path(), looking);
    ::umask(mask);
    ASSERT_OK(result);
    EXPECT_GE(looking.seen.size(), 2) << looking.seen.join(' ').toStdString();
    EXPECT_EQ(looking.open, QStringList());
}

TEST_F(Rebuild, KeepsTheEntriesOfAFileThatLostATable)
{
    for (const char* table : {"links", "series_exceptions", "alarms", "revisions"}) {
        backup = TestPath(QString("old-") + table);
        {
            SqlConnection sql;
            ASSERT_OK(sql.Open(db.Path() + ".efl"));
            ASSERT_OK(sql.Execute(std::string("DROP TABLE ") + table));
        }
        ASSERT_OK(RunRebuild()) << table;
        EXPECT_EQ(rebuilder.LostEntries(), 0) << table;
        ASSERT_OK(db.Open(db.Path()));
        const std::vector<EntryRecord> after = StoredRecords(db);
        EXPECT_EQ(after.size(), before.size()) << table;
        db.Close();
    }
}

TEST_F(Rebuild, KeepsTheTextIndexAsFarAsItWasBuilt)
{
    struct Indexer : KVTextIndexerFunctor {
        bool ShouldStop() override { return false; }
        void ReportState(State) override {}
    } indexer;
    ASSERT_OK(db.Open(db.Path()));
    ASSERT_OK(OXTextIndex(db).Build(indexer));
    db.Close();

    ASSERT_OK(RunRebuild());
    ASSERT_OK(db.Open(db.Path()));
    const OXTextIndex index(db);
    EXPECT_EQ(index.CountUnindexed().ValueOr(-1), 0);
    OXKeyPhrase phrase;
    ASSERT_TRUE(phrase.SetText("draft", true));
    EXPECT_EQ(index.Search(phrase, NoFeedback()).ValueOr({}), OXEntrySet({note}));
}

TEST_F(Rebuild, RefusesAnExistingBackupNameAndADatabaseInUse)
{
    ASSERT_OK(WriteFile(backup + ".bfl", "someone's file"));
    EXPECT_EQ(RunRebuild(), Result::AlreadyExists);
    QFile::remove(backup + ".bfl");

    const QMap<QString, QByteArray> oldFiles = Files(db.Path());
    {
        TestDatabase other(db.Path(), "Supervisor");
        EXPECT_EQ(RunRebuild(), Result::DatabaseInUse);
    }
    EXPECT_TRUE(Files(db.Path()) == oldFiles);
    EXPECT_FALSE(QFileInfo::exists(backup + ".efl"));
}

TEST_F(Rebuild, SalvagesWhatCanBeReadOfADamagedFile)
{
    {
        TestDatabase filled(db.Path(), "Supervisor");
        for (int index = 0; index < 400; ++index)
            AddEntry(filled, EntryType::Note, QString("Filler %1 ").arg(index).repeated(40));
    }
    QByteArray main = *ReadFile(db.Path() + ".efl");
    const int pageSize = 4096;
    // A page that holds the notes of entries, wherever the file puts it among the pages of its indexes.
    const qsizetype found = main.indexOf("Filler 200 Filler");
    ASSERT_GT(found, 0);
    const qsizetype damaged = found / pageSize * pageSize;
    main.replace(damaged, pageSize, QByteArray(pageSize, '\x5A'));
    ASSERT_OK(WriteFile(db.Path() + ".efl", main));

    ASSERT_OK(RunRebuild());
    EXPECT_TRUE(rebuilder.LostRows() || rebuilder.LostEntries() > 0);
    ASSERT_OK(DatabaseFiles::CheckIntegrity(db.Path()));
    ASSERT_OK(db.Open(db.Path()));
    const std::vector<EntryRecord> kept = StoredRecords(db);
    EXPECT_GT(kept.size(), 100u);
    EXPECT_LT(kept.size(), 404u);
    EXPECT_EQ(*ReadFile(backup + ".efl"), main);
}

TEST_F(Rebuild, AFullDiskSaysSoAtEveryStepAndLeavesTheOldDatabaseWhole)
{
    {
        // Notes deleted again leave the old file larger than its copy, so that a copy of it is the last step to fail.
        TestDatabase filled(db.Path(), "Supervisor");
        for (int index = 0; index < 150; ++index) {
            OXEntry entry(filled);
            ASSERT_OK(entry.ReadById(AddEntry(filled, EntryType::Note, QString("Filler %1 ").arg(index).repeated(400)),
                                     ReadMode::ForChange));
            ASSERT_OK(entry.DeleteEntry());
        }
    }
    const QMap<QString, QByteArray> oldFiles = Files(db.Path());
    const qint64 oldSize = QFileInfo(db.Path() + ".efl").size();
    // Beside the database the backup is made of links to the old files, which take no room, and the rebuild goes
    // through once its copy fits; on another file system the backup is a copy, and the last step to fail.
    const std::unique_ptr<QTemporaryDir> elsewhere = FolderOnAnotherFileSystem();
    QStringList backups;
    if (elsewhere)
        backups << elsewhere->filePath("old");
    backups << backup;
    constexpr int Steps = 12;
    for (const QString& backupPath : backups) {
        const bool linked = backupPath == backup;
        bool rebuilt = false;
        for (int step = 1; step < Steps && !rebuilt; ++step) {
            const rlim_t size = oldSize * step / Steps;
            const sighandler_t handler = std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit;
            getrlimit(RLIMIT_FSIZE, &limit);
            const rlimit small{size, limit.rlim_max};
            setrlimit(RLIMIT_FSIZE, &small);
            const Result result = rebuilder.Rebuild(backupPath, db.Path(), TestPath(""));
            setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, handler);
            rebuilt = linked && result == Result::Ok;
            if (rebuilt) {
                EXPECT_GE(size, QFileInfo(db.Path() + ".efl").size());
                EXPECT_TRUE(Files(backupPath) == oldFiles);
                continue;
            }
            EXPECT_EQ(result, Result::DiskFull) << size;
            EXPECT_TRUE(Files(db.Path()) == oldFiles) << size;
            EXPECT_FALSE(QFileInfo::exists(backupPath + ".gfl")) << size;
        }
        EXPECT_EQ(rebuilt, linked);
    }
}

TEST_F(Rebuild, AKillLeavesTheOldDatabaseWholeAndTheNextRunCleansUp)
{
    const QDir directory(TestPath(""));
    const auto leftovers = [&] {
        return directory.entryList({"rebuild-*", ".rebuild-*"}, QDir::AllEntries | QDir::Hidden);
    };
    for (int attempt = 0; attempt < 12; ++attempt) {
        QProcess rebuilder;
        rebuilder.start(PeerProgram("rebuilder"), {db.Path(), backup, TestPath("")});
        ASSERT_TRUE(rebuilder.waitForReadyRead());
        QThread::usleep(attempt * 6000);
        rebuilder.kill();
        rebuilder.waitForFinished();
        if (rebuilder.exitStatus() == QProcess::NormalExit)
            break; // It was done before the kill; the rest of the test has nothing to prove.
        EXPECT_OK(DatabaseFiles::CheckIntegrity(db.Path())) << attempt;
        {
            TestDatabase reopened(db.Path(), "Supervisor");
            EXPECT_TRUE(StoredRecords(reopened) == before) << attempt;
        }
        // Once the old files are all under the backup name they are a backup like any other, and stay.
        if (DatabaseFiles::CheckIntegrity(backup) == Result::Ok)
            EXPECT_OK(DatabaseFiles::Remove(backup));
        EXPECT_OK(RunRebuild()) << attempt;
        EXPECT_EQ(leftovers(), QStringList()) << attempt;
        EXPECT_OK(DatabaseFiles::Remove(backup));
    }
}

TEST_F(Rebuild, ABackupOfLinksThatAKilledRunLeftStaysOnlyOnceTheRebuiltFilesTookTheirPlace)
{
    const QMap<QString, QByteArray> oldFiles = Files(db.Path());
    const QString note = QFileInfo(backup).fileName() + '\n' + QFileInfo(db.Path()).fileName();
    constexpr uid_t Nobody = 65534;
    // The run may have been another user's, whose note is not believed: links are checked all the same.
    const std::vector<std::pair<bool, bool>> cases =
        geteuid() == 0 ? std::vector<std::pair<bool, bool>>{{false, false}, {true, false}, {false, true}}
                       : std::vector<std::pair<bool, bool>>{{false, false}, {true, false}};
    for (const auto& [replaced, anothers] : cases) {
        // A run killed with the backup's names in place: before the rebuilt files replaced the old ones they are the
        // database's own files, after it the old ones.
        ASSERT_OK(DatabaseFiles::Remove(backup));
        const QString folder = TestPath(".rebuild-k1ll3d");
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_OK(WriteFile(folder + "/.held", {}));
        ASSERT_OK(WriteFile(folder + "/" + DatabaseFiles::PendingBackupNote, note.toUtf8()));
        if (anothers)
            ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), Nobody, Nobody), 0);
        for (const char* extension : DatabaseFiles::Extensions) {
            const QByteArray name = QFile::encodeName(db.Path() + extension);
            const QByteArray kept = QFile::encodeName(backup + extension);
            if (replaced)
                ASSERT_OK(CopyFile(db.Path() + extension, backup + extension));
            else
                ASSERT_EQ(::link(name.constData(), kept.constData()), 0);
        }
        ASSERT_OK(db.Open(db.Path()));
        db.Close();
        EXPECT_FALSE(QFileInfo::exists(folder)) << replaced;
        EXPECT_TRUE(Files(db.Path()) == oldFiles) << replaced;
        EXPECT_EQ(QFileInfo::exists(backup + ".efl"), replaced);
        if (replaced)
            EXPECT_TRUE(Files(backup) == oldFiles);
    }
}

TEST_F(Rebuild, LeavesWhatARunningRebuildHoldsAndWhatAnotherUserLeft)
{
    // A folder that a run holds stays, even within the same program; one without its lock is a killed run's.
    const ScratchFolder running(TestPath(".rebuild-XXXXXX"));
    ASSERT_TRUE(running.IsValid());
    ASSERT_TRUE(QDir().mkpath(TestPath(".rebuild-k1ll3d")));
    ASSERT_TRUE(QDir().mkpath(TestPath("rebuild-k1ll3d")));
    ASSERT_OK(RunRebuild());
    EXPECT_TRUE(QFileInfo::exists(running.Path()));
    EXPECT_FALSE(QFileInfo::exists(TestPath(".rebuild-k1ll3d")));
    EXPECT_FALSE(QFileInfo::exists(TestPath("rebuild-k1ll3d")));

    // Opening the database clears away what runs of a rebuild or a restore left beside it.
    for (const char* left : {"rebuild-0pen3d", ".rebuild-0pen3d", ".restore-0pen3d"})
        ASSERT_TRUE(QDir().mkpath(TestPath(left)));
    ASSERT_OK(db.Open(db.Path()));
    db.Close();
    EXPECT_EQ(QDir(TestPath("")).entryList({"*0pen3d"}, QDir::Dirs | QDir::Hidden), QStringList());

    // A folder that the user named like a run's, with something in it, holds the user's files and not a run's lock.
    const QString usersOwn = TestPath("rebuild-backup");
    ASSERT_TRUE(QDir().mkpath(usersOwn));
    ASSERT_OK(WriteFile(usersOwn + "/test.efl", "the user's copy"));
    ASSERT_OK(db.Open(db.Path()));
    db.Close();
    ASSERT_OK(DatabaseFiles::Remove(backup));
    ASSERT_OK(RunRebuild());
    EXPECT_EQ(ReadFile(usersOwn + "/test.efl").ValueOr({}), "the user's copy");

    // A note in a folder of someone else's does not make the program remove the files that it names.
    constexpr uid_t Nobody = 65534;
    if (geteuid() != 0)
        GTEST_SKIP() << "Only the superuser can make a folder of another user's.";
    const QString planted = TestPath(".rebuild-pl4nt3");
    ASSERT_TRUE(QDir().mkpath(planted));
    ASSERT_OK(WriteFile(planted + "/" + DatabaseFiles::PendingBackupNote, "old"));
    // The lock that a run leaves behind when it is killed.
    ASSERT_OK(WriteFile(planted + "/.held", {}));
    ASSERT_EQ(::chown(QFile::encodeName(planted).constData(), Nobody, Nobody), 0);
    ASSERT_OK(db.Open(db.Path()));
    db.Close();
    EXPECT_FALSE(QFileInfo::exists(planted));
    EXPECT_OK(DatabaseFiles::CheckIntegrity(backup));
}

namespace {

quint32 BigEndian(const QByteArray& bytes, qsizetype at, int size)
{
    quint32 value = 0;
    for (int index = 0; index < size; ++index)
        value = value << 8 | static_cast<unsigned char>(bytes[at + index]);
    return value;
}

} // namespace

TEST_F(Rebuild, KeepsTheEntriesThatLieAfterADamagedPageOfTheEntriesTableAndCountsThoseOnIt)
{
    constexpr int Added = 2'000;
    {
        TestDatabase filled(db.Path(), "Supervisor");
        Transaction adding(filled.Sql());
        for (int index = 0; index < Added; ++index)
            AddEntry(filled, EntryType::Note, QString("Filler %1").arg(index));
        ASSERT_OK(adding.Commit());
    }
    qint64 root = 0;
    {
        SqlConnection sql;
        ASSERT_OK(sql.Open(db.Path() + ".efl"));
        root = sql.QueryNumber("SELECT rootpage FROM sqlite_schema WHERE name = 'entries'").value_or(0);
    }
    QByteArray main = *ReadFile(db.Path() + ".efl");
    constexpr int PageSize = 4096;
    // The table's root is an interior page: its first child, a leaf of the lowest ids, is overwritten.
    const qsizetype rootAt = (root - 1) * PageSize + (root == 1 ? 100 : 0);
    ASSERT_EQ(static_cast<unsigned char>(main[rootAt]), 0x05) << "the entries table fits one page";
    const quint32 leaves = BigEndian(main, rootAt + 3, 2) + 1;
    ASSERT_GT(leaves, 4U);
    const quint32 firstCell = BigEndian(main, rootAt + 12, 2);
    const quint32 child = BigEndian(main, (root - 1) * PageSize + firstCell, 4);
    main.replace((child - 1) * PageSize, PageSize, QByteArray(PageSize, '\x5A'));
    ASSERT_OK(WriteFile(db.Path() + ".efl", main));

    ASSERT_OK(RunRebuild());
    EXPECT_TRUE(rebuilder.LostRows());
    ASSERT_OK(db.Open(db.Path()));
    const std::size_t kept = StoredRecords(db).size();
    // One leaf's entries lost, not every leaf's after it, and each of them told.
    EXPECT_GT(kept, std::size_t{Added} * (leaves - 2) / leaves);
    EXPECT_GT(rebuilder.LostEntries(), 0);
    EXPECT_EQ(kept + static_cast<std::size_t>(rebuilder.LostEntries()), Added + before.size());
}
