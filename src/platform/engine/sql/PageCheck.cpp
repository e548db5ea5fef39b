#include "engine/sql/PageCheck.h"

#include <QFile>

#include <atomic>
#include <mutex>

#include <sqlite3.h>

namespace {

/// How long the reading waits for a writer of another program before it gives up.
constexpr int BusyTimeoutMs = 30000;
/// The check meets each page once, so a cache of a few pages serves it as well as SQLite's 2 MiB would. It reads
/// while the views read their lists, and its cache would add to the program's size at that moment.
constexpr char SmallCache[] = "PRAGMA cache_size = -64";

enum class Outcome { Reading, Sound, Damaged, Unread };

} // namespace

struct PageCheck::State {
    std::atomic<Outcome> outcome = Outcome::Reading;
    /// Guards the connection, which the owner may interrupt while the thread reads.
    std::mutex mutex;
    sqlite3* connection = nullptr;
    bool cancelled = false;
};

namespace {

Outcome OutcomeOf(sqlite3_stmt* check)
{
    const int code = sqlite3_step(check);
    if (code == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        return text && qstrcmp(text, "ok") == 0 ? Outcome::Sound : Outcome::Damaged;
    }
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ? Outcome::Damaged : Outcome::Unread;
}

Outcome Check(sqlite3* connection)
{
    sqlite3_busy_timeout(connection, BusyTimeoutMs);
    sqlite3_exec(connection, SmallCache, nullptr, nullptr, nullptr);
    sqlite3_stmt* check = nullptr;
    const int prepared = sqlite3_prepare_v2(connection, "PRAGMA quick_check(1)", -1, &check, nullptr) & 0xff;
    if (prepared != SQLITE_OK)
        return prepared == SQLITE_CORRUPT || prepared == SQLITE_NOTADB ? Outcome::Damaged : Outcome::Unread;
    const Outcome outcome = OutcomeOf(check);
    sqlite3_finalize(check);
    return outcome;
}

void Read(const std::shared_ptr<PageCheck::State>& state, const QByteArray& path)
{
    sqlite3* connection = nullptr;
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX;
    const bool opened = sqlite3_open_v2(path.constData(), &connection, flags, nullptr) == SQLITE_OK;
    {
        const std::lock_guard lock(state->mutex);
        if (!opened || state->cancelled) {
            sqlite3_close(connection);
            state->outcome = Outcome::Unread;
            return;
        }
        state->connection = connection;
    }
    const Outcome outcome = Check(connection);
    {
        const std::lock_guard lock(state->mutex);
        state->connection = nullptr;
    }
    sqlite3_close(connection);
    state->outcome = outcome;
}

} // namespace

PageCheck::PageCheck(const QString& path)
    : m_state(std::make_shared<State>())
    , m_thread(Read, m_state, QFile::encodeName(path))
{
}

PageCheck::~PageCheck()
{
    {
        const std::lock_guard lock(m_state->mutex);
        m_state->cancelled = true;
        if (m_state->connection)
            sqlite3_interrupt(m_state->connection);
    }
    m_thread.join();
}

bool PageCheck::IsDone() const
{
    return m_state->outcome != Outcome::Reading;
}

bool PageCheck::TakeDamage()
{
    Outcome damaged = Outcome::Damaged;
    return m_state->outcome.compare_exchange_strong(damaged, Outcome::Sound);
}
