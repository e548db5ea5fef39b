#include "engine/sql/SqlConnection.h"

#include "engine/sql/SqlFunctions.h"
#include "os/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

#include <sqlite3.h>

namespace {

constexpr int LongestPauseMicroseconds = 4000;
constexpr int MostAttempts = 15000; // About half a minute.

// The pauses stay short and uneven, because with growing ones whoever has waited longest has the worst chance.
int WaitForOtherWriter(void*, int attempts)
{
    if (attempts >= MostAttempts)
        return 0;
    QThread::usleep(QRandomGenerator::global()->bounded(LongestPauseMicroseconds));
    return 1;
}

/// SQLite asks errno only after its own clean-up, by which time it may say nothing. The main file keeps its own.
int LastSystemError(sqlite3* handle)
{
    int error = sqlite3_system_errno(handle);
    if (error == 0)
        sqlite3_file_control(handle, "main", SQLITE_FCNTL_LAST_ERRNO, &error);
    return error;
}

/// SQLite refuses to write a file that is no longer where it was opened, as if it were read-only.
Result MovedDatabase(sqlite3* handle)
{
    const char* file = sqlite3_db_filename(handle, "main");
    const bool folderThere = file != nullptr && QFileInfo(QString::fromUtf8(file)).dir().exists();
    return folderThere ? Result::FileNotFound : Result::FolderGone;
}

Result ResultFromSqlite(int code, sqlite3* handle)
{
    constexpr int PrimaryCodeMask = 0xFF;
    switch (code & PrimaryCodeMask) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
        return Result::Ok;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Result::Busy;
    case SQLITE_FULL:
        return Result::DiskFull;
    case SQLITE_PERM:
    case SQLITE_READONLY:
        return code == SQLITE_READONLY_DBMOVED ? MovedDatabase(handle) : Result::ReadOnly;
    case SQLITE_CORRUPT:
        return Result::Damaged;
    case SQLITE_NOTADB:
        return Result::NotADatabase;
    case SQLITE_NOMEM:
        return Result::OutOfMemory;
    case SQLITE_TOOBIG:
        return Result::TooLong;
    case SQLITE_CONSTRAINT:
        return Result::InvalidArgument;
    case SQLITE_CANTOPEN:
        return Result::ReadFailed;
    case SQLITE_IOERR:
        if (code == SQLITE_IOERR_READ || code == SQLITE_IOERR_SHORT_READ)
            return Result::ReadFailed;
        return ResultFromErrno(LastSystemError(handle), Result::WriteFailed);
    default:
        qWarning("Database statement failed: %s", sqlite3_errmsg(handle));
        return Result::Failed;
    }
}

// A rollback journal, because a write-ahead log does not work on network mounts. A write is committed by deleting the
// journal, and only EXTRA syncs the directory after that: with FULL, a power cut soon after could bring the journal
// back, and the next open would play it back and undo a write that the user was told was saved. The journal of each
// nested transaction stays in memory: an entry is written inside one, and the file that it would spill into costs an
// import a good part of its time. The page cache is kept to 32 MiB: the views' passes over a large file fill any
// cache that they pass through and keep it full, and beyond that size a larger cache made the program bigger without
// making the lists or the searches faster (a smaller one slowed the word search, whose list reads the entries found).
constexpr char ConnectionSettings[] = "PRAGMA synchronous = EXTRA;"
                                      "PRAGMA foreign_keys = ON;"
                                      "PRAGMA trusted_schema = OFF;"
                                      "PRAGMA cache_size = -32768;"
                                      "PRAGMA temp_store = MEMORY;";

} // namespace

void SqlConnection::SetUpProcess()
{
    // Refused once SQLite has started, which changes nothing else.
    static_cast<void>(sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0));
}

SqlConnection::~SqlConnection()
{
    Close();
}

Result SqlConnection::Open(const QString& path)
{
    Close();
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE;
    Result result = Note(sqlite3_open_v2(QFile::encodeName(path).constData(), &m_handle, flags, nullptr));
    if (result == Result::Ok) {
        sqlite3_busy_handler(m_handle, WaitForOtherWriter, nullptr);
        result = Note(DefineSqlFunctions(m_handle));
    }
    if (result == Result::Ok)
        result = ExecuteScript(ConnectionSettings);
    if (result != Result::Ok)
        Close();
    return result;
}

void SqlConnection::Close()
{
    for (const auto& [sql, copies] : m_statements) {
        for (const CachedStatement& statement : copies) {
            Q_ASSERT(!statement.inUse);
            sqlite3_finalize(statement.handle);
        }
    }
    m_statements.clear();
    m_keptForTransaction.clear();
    m_metDamage = false;
    sqlite3_close(std::exchange(m_handle, nullptr));
}

SqlStatement SqlConnection::Prepare(std::string_view sql)
{
    if (!m_handle)
        return {*this, nullptr, Result::NoDatabase};

    auto found = m_statements.find(sql);
    if (found == m_statements.end())
        found = m_statements.try_emplace(std::string(sql)).first;
    std::list<CachedStatement>& copies = found->second;

    auto idle = std::ranges::find(copies, false, &CachedStatement::inUse);
    if (idle == copies.end()) {
        sqlite3_stmt* handle = nullptr;
        const int code = sqlite3_prepare_v3(m_handle, sql.data(), static_cast<int>(sql.size()),
                                            SQLITE_PREPARE_PERSISTENT, &handle, nullptr);
        if (code != SQLITE_OK)
            return {*this, nullptr, Note(code)};
        idle = copies.insert(copies.end(), {handle});
    }
    idle->inUse = true;
    return {*this, &*idle, Result::Ok};
}

Result SqlConnection::ExecuteScript(const char* script)
{
    if (!m_handle)
        return Result::NoDatabase;
    KV_TRY(m_failure);
    return Note(sqlite3_exec(m_handle, script, nullptr, nullptr, nullptr));
}

qint64 SqlConnection::LastInsertId() const
{
    return m_handle ? sqlite3_last_insert_rowid(m_handle) : 0;
}

int SqlConnection::ChangedRows() const
{
    return m_handle ? sqlite3_changes(m_handle) : 0;
}

qint64 SqlConnection::TotalChanges() const
{
    return m_handle ? sqlite3_total_changes64(m_handle) : 0;
}

qint64 SqlConnection::KeptForTransaction(std::string_view name, const std::function<qint64()>& read)
{
    if (!InTransaction())
        return read();
    if (const auto kept = m_keptForTransaction.find(name); kept != m_keptForTransaction.end())
        return kept->second;
    const qint64 value = read();
    m_keptForTransaction.emplace(name, value);
    return value;
}

void SqlConnection::Forget(std::string_view name)
{
    if (const auto kept = m_keptForTransaction.find(name); kept != m_keptForTransaction.end())
        m_keptForTransaction.erase(kept);
}

Result SqlConnection::Note(int sqliteCode)
{
    const Result result = ResultFromSqlite(sqliteCode, m_handle);
    if (result == Result::Damaged)
        m_metDamage = true;
    if (InTransaction() && m_failure == Result::Ok)
        m_failure = result;
    return result;
}
