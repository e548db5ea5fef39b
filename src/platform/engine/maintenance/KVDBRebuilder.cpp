#include "engine/maintenance/KVDBRebuilder.h"

#include "engine/DatabaseFiles.h"
#include "engine/DatabaseSettings.h"
#include "engine/Schema.h"
#include "engine/entry/EntryRow.h"
#include "engine/entry/EntryStore.h"
#include "engine/entry/OXTextIndex.h"
#include "engine/locks/KVLogonRegistry.h"
#include "engine/maintenance/KVDBSynchroMgr.h"
#include "engine/query/QuerySchema.h"
#include "engine/sql/Transaction.h"
#include "os/Files.h"
#include "os/ScratchFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

/// A table that holds what nothing else can make again. The condition leaves out rows whose entries were lost.
struct KeptTable {
    const char* name;
    const char* condition = "";
    /// Made only when first needed, so an old file may lack it.
    bool optional = false;
};

namespace {

constexpr int RowsPerCopy = 5000;
constexpr std::size_t EntriesPerRead = 500;
/// A commit of the copy costs little, since it need not wait for the disk, but it still writes and removes a journal.
constexpr std::size_t EntriesPerTransaction = 10 * EntriesPerRead;
/// The parent of an entry's first revision.
constexpr qint64 NoRevision = 0;

// What the entries' records need comes first; what refers to the entries comes after them.
constexpr KeptTable TablesBeforeEntries[] = {{"stored_records"}, {"stored_stamp"}, {"revisions"}};
constexpr KeptTable TablesAfterEntries[] = {
    {"links", "WHERE entry IN (SELECT id FROM main.entries) AND other IN (SELECT id FROM main.entries)"},
    {"alarms", "WHERE entry IN (SELECT id FROM main.entries)"},
    {"field_history"},
    {"notices"},
    {"tombstones"},
    // So that no new entry is given the id of one deleted before.
    {"sqlite_sequence"},
    // Without them, the next synchronisation would take back what the other copy removed since the last one.
    {SyncTables[0], "", true},
    {SyncTables[1], "", true},
};

/// The statements that made the indexes of the entries' table, which are dropped meanwhile: making each index at
/// the end, in one sort, costs less than keeping it up to date with every row. The index of the keys out of order is
/// the exception: it holds a few rows, but made at the end it works its condition out again from every row's stored
/// columns, some 3.5 s at a million entries, where kept up to date it takes the values of the row that is being
/// written, a tenth of that on the thread that writes the entries. The file of the entries' rows keeps it as well, and
/// it moves into the copy with its rows: SQLite moves a table whole only into one whose every index the other has.
std::vector<std::string> TakeEntryIndexes(SqlConnection& copy)
{
    std::vector<std::pair<std::string, std::string>> indexes;
    {
        SqlStatement rows = copy.Query("SELECT name, sql FROM sqlite_schema WHERE type = 'index' AND tbl_name = "
                                       "'entries' AND sql NOTNULL AND name <> ?",
                                       QString(OutOfOrderKeyIndex.name));
        while (rows.Next())
            indexes.emplace_back(rows.Text(0).toStdString(), rows.Text(1).toStdString());
    }
    std::vector<std::string> dropped;
    for (const auto& [name, made] : indexes) {
        if (copy.Execute("DROP INDEX " + name) == Result::Ok)
            dropped.push_back(made);
    }
    return dropped;
}

/// SQLite sorts the rows of an index in runs on helper threads only where the runs may go to temporary files (in the
/// system's folder for them, and only while a run does not fit in memory), and runs of a few MiB keep the helpers
/// busy: at a million entries that takes a third off the time of the indexes.
Result MakeIndexes(SqlConnection& copy, const std::vector<std::string>& indexes)
{
    constexpr unsigned MostSortHelpers = 4;
    constexpr int SortRunKiB = 8 * 1024;
    const unsigned helpers = std::min(MostSortHelpers, std::max(std::thread::hardware_concurrency(), 1U) - 1);
    const qint64 cacheSize = copy.QueryNumber("PRAGMA cache_size").value_or(0);
    const qint64 tempStore = copy.QueryNumber("PRAGMA temp_store").value_or(0);
    KV_TRY(copy.Execute("PRAGMA temp_store = FILE"));
    KV_TRY(copy.Execute("PRAGMA threads = " + std::to_string(helpers)));
    KV_TRY(copy.Execute("PRAGMA cache_size = " + std::to_string(-SortRunKiB)));
    Result result = Result::Ok;
    for (const std::string& index : indexes) {
        if (result == Result::Ok)
            result = copy.Execute(index);
    }
    // What comes after, the copies of the tables that refer to the entries, reads them as the program does.
    KV_TRY(copy.Execute("PRAGMA threads = 0"));
    KV_TRY(copy.Execute("PRAGMA temp_store = " + std::to_string(tempStore)));
    KV_TRY(copy.Execute("PRAGMA cache_size = " + std::to_string(cacheSize)));
    return result;
}

/// Has the system write what the file holds to the disk on a thread of its own while the caller goes on, so that the
/// flush that a finished copy waits for before it replaces the old file finds little left to write. It promises
/// nothing: only that flush makes the copy safe from a power cut.
class WritingToDisk {
public:
    explicit WritingToDisk(const QString& path)
        : m_descriptor(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC))
        , m_thread([this] {
            if (m_descriptor >= 0)
                static_cast<void>(::sync_file_range(m_descriptor, 0, 0, SYNC_FILE_RANGE_WRITE));
        })
    {
    }

    ~WritingToDisk()
    {
        m_thread.join();
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }

    WritingToDisk(const WritingToDisk&) = delete;
    WritingToDisk& operator=(const WritingToDisk&) = delete;

private:
    const int m_descriptor;
    std::thread m_thread;
};

Result CopyFiles(const QString& from, const QString& to, const QStringList& extensions)
{
    for (const QString& extension : extensions)
        KV_TRY(CopyFile(from + extension, to + extension));
    return Result::Ok;
}

/// What a move does with a file that cannot be renamed, as one on another file system.
enum class Unrenamed { Fails, IsCopied };

/// Renamed, which takes no time and no room where both lie on one file system. The copy in place of the old files is
/// flushed to the disk before it takes their place, so a rename need not wait for the disk here.
Result MoveFiles(const QString& from, const QString& to, const QStringList& extensions,
                 Unrenamed unrenamed = Unrenamed::Fails)
{
    for (const QString& extension : extensions) {
        const QByteArray source = QFile::encodeName(from + extension);
        if (std::rename(source.constData(), QFile::encodeName(to + extension).constData()) == 0)
            continue;
        if (unrenamed == Unrenamed::Fails)
            return ResultFromErrno(errno, Result::WriteFailed);
        KV_TRY(CopyFile(from + extension, to + extension));
    }
    return Result::Ok;
}

/// All or none.
bool LinkFiles(const QString& from, const QString& to, const QStringList& extensions)
{
    for (qsizetype made = 0; made < extensions.size(); ++made) {
        const QByteArray source = QFile::encodeName(from + extensions[made]);
        if (::link(source.constData(), QFile::encodeName(to + extensions[made]).constData()) != 0) {
            for (qsizetype index = 0; index < made; ++index)
                QFile::remove(to + extensions[index]);
            return false;
        }
    }
    return true;
}

void RemoveFiles(const QString& path, const QStringList& extensions)
{
    for (const QString& extension : extensions)
        QFile::remove(path + extension);
}

QString MainFile(const QString& path)
{
    return QFileInfo(path + DatabaseFiles::MainExtension).absoluteFilePath();
}

/// The database path of one part of the copied entries' rows.
QString PartFile(const QString& partsFile, std::size_t part)
{
    return partsFile + QString::number(part);
}

/// The ids of the entries, in order. A scan of the table stops at its first page that cannot be read; where it does,
/// each index that holds every entry, a tree of pages of its own, names the ids that lie beyond, so that a damaged
/// page loses its own entries only, which are then read one by one and those that cannot be are told as lost.
/// `complete` tells whether the table was read whole.
std::vector<EntryId> ReadableEntryIds(SqlConnection& sql, bool& complete)
{
    std::vector<EntryId> ids;
    // Each as far as it can be read.
    const auto readIds = [&](const std::string& select) {
        SqlStatement rows = sql.Query(select);
        while (rows.Next())
            ids.push_back(rows.Int(0));
        return rows.Status() == Result::Ok;
    };
    complete = readIds("SELECT id FROM entries ORDER BY id");
    if (complete)
        return ids;
    std::vector<QString> wholeIndexes;
    {
        SqlStatement indexes = sql.Query("SELECT name FROM pragma_index_list('entries') WHERE partial = 0");
        while (indexes.Next())
            wholeIndexes.push_back(indexes.Text(0));
    }
    for (const QString& index : wholeIndexes) {
        // The name is the damaged file's own, quoted so that it is read only as a name.
        const QString quoted = u'"' + QString(index).replace(u'"', QStringLiteral("\"\"")) + u'"';
        readIds("SELECT id FROM entries INDEXED BY " + quoted.toStdString());
    }
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

using Batch = std::vector<CopiedEntry>;
/// Read once, written by both writers.
using SharedBatch = std::shared_ptr<const Batch>;

/// Reads the old file's entries, a batch at a time, on threads of their own: while the copy's connections write one
/// batch, the next ones are read and decoded, and what their rows hold besides the records is made. The old file's
/// connection reads for one thread at a time; the rest of a batch's making, most of it, runs on all of them at once.
class BatchReader {
public:
    using Read = std::function<std::map<EntryId, EntryRecord>(std::size_t first, std::size_t count)>;

    BatchReader(std::size_t total, std::size_t batchSize, Read read)
        : m_batches((total + batchSize - 1) / batchSize)
        , m_total(total)
        , m_batchSize(batchSize)
        , m_read(std::move(read))
    {
        const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 2U, MostThreads + 1) - 1;
        for (unsigned thread = 0; thread < threads; ++thread)
            m_threads.emplace_back([this] { Run(); });
    }

    /// A reader that is left before its last batch stops after the batches that it is reading.
    ~BatchReader()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_changed.notify_all();
        for (std::thread& thread : m_threads)
            thread.join();
    }

    BatchReader(const BatchReader&) = delete;
    BatchReader& operator=(const BatchReader&) = delete;

    /// The batches in their order, each once; only as many as there are.
    SharedBatch Next()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_ready.contains(m_handedOut); });
        const auto ready = m_ready.find(m_handedOut++);
        SharedBatch batch = std::move(ready->second);
        m_ready.erase(ready);
        lock.unlock();
        m_changed.notify_all();
        return batch;
    }

private:
    void Run()
    {
        for (;;) {
            std::size_t index = 0;
            {
                std::unique_lock lock(m_mutex);
                m_changed.wait(lock, [this] {
                    return m_stopping || m_taken == m_batches || m_taken - m_handedOut < BatchesReadAhead;
                });
                if (m_stopping || m_taken == m_batches)
                    return;
                index = m_taken++;
            }
            const std::size_t first = index * m_batchSize;
            std::map<EntryId, EntryRecord> records;
            {
                const std::lock_guard reading(m_reading);
                records = m_read(first, std::min(m_total - first, m_batchSize));
            }
            Batch batch;
            batch.reserve(records.size());
            for (auto& [id, record] : records)
                batch.emplace_back(std::move(record));
            {
                const std::lock_guard lock(m_mutex);
                m_ready.emplace(index, std::make_shared<const Batch>(std::move(batch)));
            }
            m_changed.notify_all();
        }
    }

    /// Past three, the writers are slower than the readers.
    static constexpr unsigned MostThreads = 3;
    /// Enough to keep the writers from waiting, few enough to hold little memory.
    static constexpr std::size_t BatchesReadAhead = MostThreads + 1;

    const std::size_t m_batches;
    const std::size_t m_total;
    const std::size_t m_batchSize;
    const Read m_read;
    /// Held while the old file is read.
    std::mutex m_reading;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    /// By their index, those read and not yet handed out.
    std::map<std::size_t, SharedBatch> m_ready;
    std::size_t m_taken = 0;
    std::size_t m_handedOut = 0;
    bool m_stopping = false;
    /// Last, so that they start once all the rest is made.
    std::vector<std::thread> m_threads;
};

/// The copied entries' rows are written in parts, each by a thread and a connection of its own at the same time, since
/// a file has one writer at a time. One part goes straight into the rebuilt file, whose own connection writes nothing
/// meanwhile; the others go into files of their own, whose tables then move into the rebuilt file's empty ones as
/// SQLite stores them, without being decoded again (its transfer of a whole table, for INSERT INTO ... SELECT *
/// without foreign keys to check).
struct EntryPart {
    void (*write)(Transaction& transaction, const CopiedEntry& entry);
    std::vector<const char*> tables;
    /// Written into the rebuilt file itself, so that its rows never move: the part whose move took the longest.
    bool intoCopy = false;
    /// After each batch's entries, in the same transaction.
    void (*finishBatch)(Transaction& transaction, const Batch& batch) = nullptr;
};

/// Each entry's revision, where the old file lacked it: the revisions were copied before the entries, with each one's
/// parent. A batch holds its entries in the order of their ids, and no other entry lies between its first and last.
void AddMissingRevisions(Transaction& transaction, const Batch& batch)
{
    if (batch.empty())
        return;
    transaction.Execute("INSERT OR IGNORE INTO revisions SELECT uuid, revision, ? FROM entry_bodies"
                        " WHERE entry BETWEEN ? AND ?",
                        NoRevision, batch.front().record.id, batch.back().record.id);
}

const EntryPart EntryParts[] = {
    {CopyEntryRow, {"entries"}},
    {CopyEntryBody, {"entry_changes", "entry_bodies"}, true, AddMissingRevisions},
    {CopyEntryLookups, {"entry_words", "series_exceptions", "phone_numbers"}},
};

/// Writes one part of each batch into a file of its own, on a thread and a connection of its own.
class EntryPartWriter {
public:
    /// `mainFile` is the rebuilt file's own where the part goes into it, else a file that it makes.
    EntryPartWriter(const QString& mainFile, const EntryPart& part)
        : m_part(part)
        , m_thread([this] { Run(); })
    {
        static_cast<void>(part.intoCopy ? OpenCopy(mainFile) : Open(mainFile)); // Failure() tells.
    }

    /// One that is left before Finish stops after the batch that it is writing.
    ~EntryPartWriter()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }

    EntryPartWriter(const EntryPartWriter&) = delete;
    EntryPartWriter& operator=(const EntryPartWriter&) = delete;

    /// Waits while two batches are waiting to be written. `commit` ends the transaction after this batch.
    void Write(SharedBatch batch, bool commit)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_waiting.size() < BatchesWaiting; });
        m_waiting.push_back({std::move(batch), commit});
        lock.unlock();
        m_changed.notify_all();
    }

    /// The first failure so far, without waiting.
    Result Failure()
    {
        const std::lock_guard lock(m_mutex);
        return m_failure;
    }

    /// Once every batch is written and committed, and the file closed.
    Result Finish()
    {
        std::unique_lock lock(m_mutex);
        m_finishing = true;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_finished; });
        return m_failure;
    }

private:
    struct Waiting {
        SharedBatch batch;
        bool commit = false;
    };

    /// On the calling thread, before the writer takes the connection.
    Result Open(const QString& mainFile)
    {
        Result result = Result::Ok;
        {
            // It holds the entries' notes and fields, as the copy does: for its owner alone.
            QFile file(mainFile);
            if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
                result = Result::WriteFailed;
        }
        if (result == Result::Ok)
            result = m_sql.Open(mainFile);
        if (result == Result::Ok)
            result = CreateSchema(m_sql);
        // As in the copy, the indexes of the entries are made once all their rows are there (MakeIndexes).
        if (result == Result::Ok)
            TakeEntryIndexes(m_sql);
        return Opened(result);
    }

    /// The rebuilt file's schema is there, its entries' indexes taken away; its own connection holds no lock while
    /// the entries are copied.
    Result OpenCopy(const QString& mainFile) { return Opened(m_sql.Open(mainFile)); }

    /// Neither file waits for the disk: a part lives only until its rows are moved, and the copy is flushed once whole.
    Result Opened(Result result)
    {
        // A part lacks the entries that its rows refer to, as does the copy until the entries' own part moves in; the
        // copy's check of them is the file's own schema.
        if (result == Result::Ok)
            result = m_sql.Execute("PRAGMA foreign_keys = OFF");
        if (result == Result::Ok)
            result = m_sql.Execute("PRAGMA synchronous = OFF");
        const std::lock_guard lock(m_mutex);
        m_failure = result;
        m_openDone = true;
        m_changed.notify_all();
        return result;
    }

    void Run()
    {
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this] { return m_openDone || m_stopping; });
        }
        std::optional<Transaction> transaction;
        for (;;) {
            Waiting next;
            {
                std::unique_lock lock(m_mutex);
                m_changed.wait(lock, [this] { return m_stopping || m_finishing || !m_waiting.empty(); });
                if (m_stopping || (m_waiting.empty() && m_finishing))
                    break;
                next = std::move(m_waiting.front());
                m_waiting.pop_front();
            }
            m_changed.notify_all();
            // After a failure the batches are only taken, so that the copy never waits for room.
            if (Failure() != Result::Ok)
                continue;
            if (!transaction)
                transaction.emplace(m_sql);
            for (const CopiedEntry& entry : *next.batch)
                m_part.write(*transaction, entry);
            if (m_part.finishBatch)
                m_part.finishBatch(*transaction, *next.batch);
            if (next.commit) {
                const Result committed = transaction->Commit();
                transaction.reset();
                if (committed != Result::Ok) {
                    const std::lock_guard lock(m_mutex);
                    m_failure = committed;
                }
            }
        }
        transaction.reset();
        m_sql.Close();
        const std::lock_guard lock(m_mutex);
        m_finished = true;
        m_changed.notify_all();
    }

    static constexpr std::size_t BatchesWaiting = 2;

    const EntryPart& m_part;
    SqlConnection m_sql;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Waiting> m_waiting;
    Result m_failure = Result::Ok;
    bool m_openDone = false;
    bool m_finishing = false;
    bool m_finished = false;
    bool m_stopping = false;
    /// Last, so that it starts once all the rest is made.
    std::thread m_thread;
};

} // namespace

Result KVDBRebuilder::Rebuild(const QString& backupPath, const QString& databasePath, const QString& temporaryDirectory,
                              KVTaskFeedbackProtocol& feedback)
{
    m_lostEntries = 0;
    m_lostRows = false;
    // What an earlier rebuild that was killed left, a partial copy under the backup name included, is in nobody's way.
    ScratchFolder::RemoveAbandoned(QDir(temporaryDirectory).filePath(DatabaseFiles::RebuildWork));
    DatabaseFiles::RemoveAbandonedWork(QFileInfo(databasePath).absolutePath());
    DatabaseFiles::RemoveAbandonedWork(QFileInfo(backupPath).absolutePath());
    if (!DatabaseFiles::PresentFiles(backupPath).isEmpty() ||
        QFileInfo::exists(backupPath + DatabaseFiles::LogonExtension))
        return Result::AlreadyExists;
    if (!DatabaseFiles::Exists(databasePath))
        return Result::FileNotFound;
    KVLogonRegistry registry;
    KV_TRY(registry.Open(databasePath));
    const ExclusiveAccess alone = registry.AcquireExclusive();
    if (!alone)
        return Result::DatabaseInUse;

    const QScopeGuard endFeedback([&feedback] { feedback.End(); });
    const ScratchFolder work(QDir(temporaryDirectory).filePath(DatabaseFiles::RebuildWork));
    const ScratchFolder staging(QFileInfo(databasePath).absoluteDir().filePath(DatabaseFiles::RebuildStaging));
    KV_TRY(work.Failure());
    KV_TRY(staging.Failure());
    const QString name = QFileInfo(databasePath).fileName();
    const QString rebuilt = work.FilePath(name);
    KV_TRY(CopyDatabase(databasePath, rebuilt, feedback));
    feedback.Begin("Checking the rebuilt database");
    {
        // The check only reads the copy, which meanwhile goes to the disk.
        const WritingToDisk writing(MainFile(rebuilt));
        // The entries' indexes were each made in one sort of the copied rows (MakeIndexes): looking each row up in all
        // of them again took most of the rebuild's check at a million entries, and found nothing that SQLite's checks
        // of the pages of those indexes and of every other table would not.
        KV_TRY(DatabaseFiles::CheckIntegrity(rebuilt, {"entries"}));
    }

    // The side files go with the new database as they are.
    const QStringList sideFiles =
        DatabaseFiles::PresentFiles(databasePath).filter(QRegularExpression("^\\.(alr|bkt)$"));
    const QString staged = staging.FilePath(name);
    KV_TRY(MoveFiles(rebuilt, staged, DatabaseFiles::PresentFiles(rebuilt), Unrenamed::IsCopied));
    KV_TRY(CopyFiles(databasePath, staged, sideFiles));

    const QStringList oldFiles = DatabaseFiles::PresentFiles(databasePath);
    // Its note stays until the rebuilt files are in place, where the backup is made of links to the old files.
    const ScratchFolder keeping(QFileInfo(backupPath).absoluteDir().filePath(DatabaseFiles::RebuildStaging));
    KV_TRY(keeping.Failure());
    KV_TRY(KeepOldFiles(databasePath, backupPath, oldFiles, keeping));
    feedback.Begin("Putting the rebuilt database in place");
    const Result replaced = DatabaseFiles::Replace(staged, databasePath);
    if (replaced != Result::Ok)
        RemoveFiles(backupPath, oldFiles);
    return replaced;
}

/// The backup is made apart and then moved to the backup name, so a run killed on the way leaves nothing there. Beside
/// the database it is a second name for each old file, which takes no time and no room; elsewhere, or on a file system
/// without such names, a copy.
Result KVDBRebuilder::KeepOldFiles(const QString& databasePath, const QString& backupPath,
                                   const QStringList& extensions, const ScratchFolder& keeping)
{
    const QFileInfo backup(backupPath);
    const QFileInfo database(databasePath);
    const QString kept = keeping.FilePath(backup.fileName());
    const bool linked = backup.absoluteDir() == database.absoluteDir() && LinkFiles(databasePath, kept, extensions);
    if (!linked)
        KV_TRY(CopyFiles(databasePath, kept, extensions));
    // Links are the database's own files until the rebuilt ones replace them, and only then a backup: the note names
    // the database too, so that what a killed run left is told apart (DatabaseFiles::RemoveAbandonedWork).
    const QString note = keeping.FilePath(DatabaseFiles::PendingBackupNote);
    const QString names = linked ? backup.fileName() + '\n' + database.fileName() : backup.fileName();
    KV_TRY(WriteFile(note, names.toUtf8()));

    // The backup's names must be on the disk before the rebuilt files replace the old ones, which then live on only
    // under them.
    Result moved = MoveFiles(kept, backupPath, extensions);
    if (moved == Result::Ok)
        moved = SyncFolderOf(backupPath);
    if (moved != Result::Ok)
        RemoveFiles(backupPath, extensions);
    // From here on copies are a whole backup, and a run killed later leaves it: a note that came back after a power
    // cut would have it removed.
    if (!linked && moved == Result::Ok) {
        QFile::remove(note);
        return SyncFolderOf(note);
    }
    return moved;
}

Result KVDBRebuilder::CopyDatabase(const QString& from, const QString& to, KVTaskFeedbackProtocol& feedback)
{
    SqlConnection old;
    KV_TRY(old.Open(MainFile(from)));
    KV_TRY(StandInForMissingTables(old));
    const DatabaseKind kind = DatabaseSettings::StoredKind(old);
    const qint64 indexedUpTo = OXTextIndex::IndexedUpTo(old);
    KV_TRY(DatabaseFiles::Create(to, kind));
    SqlConnection copy;
    KV_TRY(copy.Open(MainFile(to)));
    KV_TRY(CreateSchema(copy));
    KV_TRY(CreateSyncTables(copy));
    // The copy is made whole before it is flushed to the disk and put in place, and a run cut short leaves it to be
    // cleared away: a write of it need not wait for the disk.
    KV_TRY(copy.Execute("PRAGMA synchronous = OFF"));

    feedback.Begin("Copying the settings");
    KV_TRY(CopyTables(copy, from, TablesBeforeEntries));
    const std::vector<std::string> entryIndexes = TakeEntryIndexes(copy);
    KV_TRY(CopyEntries(old, copy, MainFile(to), to + "-part", feedback));
    feedback.Begin("Indexing the entries");
    KV_TRY(MakeIndexes(copy, entryIndexes));
    feedback.Begin("Copying the links, alarms and messages");
    KV_TRY(CopyTables(copy, from, TablesAfterEntries));
    feedback.Begin("Making the text search index");
    return OXTextIndex::Remake(copy, indexedUpTo);
}

Result KVDBRebuilder::CopyEntries(SqlConnection& from, SqlConnection& to, const QString& copyFile,
                                  const QString& partsFile, KVTaskFeedbackProtocol& feedback)
{
    // One lock on the old file for all its reads, where each statement would otherwise take its own.
    const ReadSnapshot reading(from);
    bool complete = false;
    const std::vector<EntryId> ids = ReadableEntryIds(from, complete);
    m_lostRows |= !complete;
    feedback.Begin("Copying the entries");
    // Until the copy is done, only the readers use the old file's connection, one at a time.
    BatchReader reader(ids.size(), EntriesPerRead, [&](std::size_t first, std::size_t count) {
        return ReadRecords(from, std::span(ids).subspan(first, count));
    });
    std::vector<std::unique_ptr<EntryPartWriter>> writers;
    for (std::size_t part = 0; part < std::size(EntryParts); ++part) {
        const QString file = EntryParts[part].intoCopy ? copyFile : MainFile(PartFile(partsFile, part));
        writers.push_back(std::make_unique<EntryPartWriter>(file, EntryParts[part]));
    }
    for (std::size_t first = 0; first < ids.size(); first += EntriesPerRead) {
        if (!feedback.Step(first, ids.size()))
            return Result::Cancelled;
        for (const auto& writer : writers)
            KV_TRY(writer->Failure());
        const SharedBatch entries = reader.Next();
        const std::size_t next = first + EntriesPerRead;
        const bool commit = next % EntriesPerTransaction == 0 || next >= ids.size();
        for (const auto& writer : writers)
            writer->Write(entries, commit);
    }
    for (const auto& writer : writers)
        KV_TRY(writer->Finish());
    return MoveEntryParts(to, partsFile);
}

/// Into the copy's empty tables.
Result KVDBRebuilder::MoveEntryParts(SqlConnection& to, const QString& partsFile)
{
    // The transfer is SQLite's only where no foreign key is checked; each row's entry is there, written from the same
    // batch.
    KV_TRY(to.Execute("PRAGMA foreign_keys = OFF"));
    Result moved = Result::Ok;
    for (std::size_t part = 0; part < std::size(EntryParts) && moved == Result::Ok; ++part) {
        if (EntryParts[part].intoCopy)
            continue;
        const QString file = MainFile(PartFile(partsFile, part));
        moved = to.Execute("ATTACH DATABASE ? AS copied", file);
        if (moved != Result::Ok)
            break;
        {
            Transaction transaction(to);
            for (const char* table : EntryParts[part].tables) {
                const std::string name = table;
                transaction.Execute("INSERT INTO main." + name + " SELECT * FROM copied." + name);
            }
            moved = transaction.Commit();
        }
        const Result detached = to.Execute("DETACH DATABASE copied");
        if (moved == Result::Ok)
            moved = detached;
        QFile::remove(file);
    }
    const Result checked = to.Execute("PRAGMA foreign_keys = ON");
    KV_TRY(moved);
    return checked;
}

/// In one read, or where that fails, one by one, leaving out those that cannot be read.
std::map<EntryId, EntryRecord> KVDBRebuilder::ReadRecords(SqlConnection& from, std::span<const EntryId> ids)
{
    std::map<EntryId, EntryRecord> records;
    if (LoadEntryRecords(from, ids, records) == Result::Ok && records.size() == ids.size())
        return records;
    records.clear();
    for (const EntryId id : ids) {
        EntryRecord record;
        if (LoadEntryRecord(from, id, record) == Result::Ok)
            records.emplace(id, std::move(record));
        else
            ++m_lostEntries;
    }
    return records;
}

/// With the old file attached to the copy's connection only meanwhile: a transaction of the copy takes a lock on
/// every file attached, and the entries' copy reads the old file under a lock of its own.
Result KVDBRebuilder::CopyTables(SqlConnection& sql, const QString& from, std::span<const KeptTable> tables)
{
    KV_TRY(sql.Execute("ATTACH DATABASE ? AS old", MainFile(from)));
    for (const KeptTable& table : tables)
        CopyTable(sql, table);
    return sql.Execute("DETACH DATABASE old");
}

/// A chunk at a time; in a chunk that cannot be read, one row at a time up to the first that cannot.
void KVDBRebuilder::CopyTable(SqlConnection& sql, const KeptTable& table)
{
    const std::string name = table.name;
    const std::string rows = "SELECT * FROM old." + name + ' ' + table.condition;
    const std::string insert = "INSERT OR IGNORE INTO main." + name + ' ' + rows + " LIMIT ? OFFSET ?";
    if (table.optional &&
        !sql.QueryNumber("SELECT 1 FROM old.sqlite_master WHERE type = 'table' AND name = ?", QString(table.name)))
        return;
    if (sql.Execute("DELETE FROM main." + name) != Result::Ok) {
        m_lostRows = true;
        return;
    }
    // A table that can be read whole goes in one statement: each chunk after the first would pass again over all
    // the rows before it. A statement that fails leaves nothing behind.
    if (sql.Execute("INSERT OR IGNORE INTO main." + name + ' ' + rows) == Result::Ok)
        return;
    const std::optional<qint64> total = sql.QueryNumber("SELECT count(*) FROM (" + rows + ')');
    const qint64 readable = total.value_or(std::numeric_limits<qint64>::max());
    m_lostRows |= !total;
    for (qint64 offset = 0; offset < readable; offset += RowsPerCopy) {
        if (sql.Execute(insert, RowsPerCopy, offset) == Result::Ok) {
            // Without a count, the end is where nothing more comes.
            if (!total && sql.ChangedRows() == 0)
                return;
            continue;
        }
        m_lostRows = true;
        for (qint64 row = offset; row < offset + RowsPerCopy; ++row) {
            if (sql.Execute(insert, 1, row) != Result::Ok)
                return;
        }
    }
}
