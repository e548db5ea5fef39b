#include "engine/sql/PageCheck.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include <sqlite3.h>

namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

/// The check meets each page once, so a cache of a few pages serves it as well as SQLite's 2 MiB would. It reads
/// while the views read their lists, and its cache would add to the program's size at that moment.
constexpr char SmallCache[] = "PRAGMA cache_size = -64";
/// How often the write lock is looked at while the check reads: about the longest that a writer waits for it.
constexpr milliseconds WatchInterval{1};
/// How often it is looked at while the check waits for quiet.
constexpr milliseconds QuietPoll{10};
/// How long nobody may have held the write lock before the check begins to read, and the most that this grows to
/// after the check has had to give way again and again.
constexpr milliseconds FirstQuiet{20};
constexpr milliseconds LongestQuiet{60'000};

enum class Outcome { Reading, Sound, Damaged, Unread };
enum class Attempt { Sound, Damaged, GaveWay, Unread };

/// Whether a connection, of this program or of another one, holds the write lock or waits to commit. SQLite's own
/// test, since only SQLite may open the file: closing any other descriptor of it would drop the program's locks.
bool IsWriteLockHeld(sqlite3_file* file)
{
    int held = 0;
    return file->pMethods->xCheckReservedLock(file, &held) == SQLITE_OK && held != 0;
}

bool IsDamage(int code)
{
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool IsGivingWay(int code)
{
    const int primary = code & 0xff;
    return primary == SQLITE_INTERRUPT || primary == SQLITE_BUSY;
}

} // namespace

struct PageCheck::State {
    std::atomic<Outcome> outcome = Outcome::Reading;
    std::atomic<int> yields = 0;
    std::atomic<bool> damageTold = false;
    /// Guards what follows: the owner and the watcher interrupt the connection while the reader reads.
    std::mutex mutex;
    std::condition_variable wake;
    sqlite3* connection = nullptr;
    sqlite3_file* file = nullptr;
    bool reading = false;
    bool interrupted = false;
    bool cancelled = false;
};

namespace {

/// False when the check was cancelled meanwhile.
bool WaitForQuiet(PageCheck::State& state, milliseconds quiet)
{
    auto quietSince = steady_clock::now();
    std::unique_lock lock(state.mutex);
    while (!state.cancelled) {
        const auto now = steady_clock::now();
        if (IsWriteLockHeld(state.file))
            quietSince = now;
        else if (now - quietSince >= quiet) {
            state.reading = true;
            state.interrupted = false;
            state.wake.notify_all();
            return true;
        }
        state.wake.wait_for(lock, QuietPoll);
    }
    return false;
}

Attempt AttemptOf(sqlite3_stmt* check)
{
    const int code = sqlite3_step(check);
    if (code == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        return text && qstrcmp(text, "ok") == 0 ? Attempt::Sound : Attempt::Damaged;
    }
    if (IsDamage(code))
        return Attempt::Damaged;
    return IsGivingWay(code) ? Attempt::GaveWay : Attempt::Unread;
}

/// One reading of the whole file, in one read transaction that the watcher ends when a writer comes.
Attempt Check(PageCheck::State& state)
{
    sqlite3_stmt* check = nullptr;
    const int prepared = sqlite3_prepare_v2(state.connection, "PRAGMA quick_check(1)", -1, &check, nullptr);
    Attempt attempt = Attempt::Unread;
    if (prepared == SQLITE_OK)
        attempt = AttemptOf(check);
    else if (IsDamage(prepared))
        attempt = Attempt::Damaged;
    else if (IsGivingWay(prepared))
        attempt = Attempt::GaveWay;
    sqlite3_finalize(check);

    const std::lock_guard lock(state.mutex);
    state.reading = false;
    // A reading cut short may end in any message; only one that ran undisturbed tells of damage.
    if (state.interrupted && attempt == Attempt::Damaged)
        attempt = Attempt::GaveWay;
    return attempt;
}

Outcome ReadThrough(PageCheck::State& state)
{
    milliseconds quiet = FirstQuiet;
    while (WaitForQuiet(state, quiet)) {
        switch (Check(state)) {
        case Attempt::Sound:
            return Outcome::Sound;
        case Attempt::Damaged:
            return Outcome::Damaged;
        case Attempt::Unread:
            return Outcome::Unread;
        case Attempt::GaveWay:
            ++state.yields;
            quiet = std::min(quiet * 2, LongestQuiet);
            break;
        }
    }
    return Outcome::Unread;
}

void Read(const std::shared_ptr<PageCheck::State>& state, const QByteArray& path)
{
    sqlite3* connection = nullptr;
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX;
    const bool opened = sqlite3_open_v2(path.constData(), &connection, flags, nullptr) == SQLITE_OK;
    sqlite3_file* file = nullptr;
    if (opened) {
        sqlite3_exec(connection, SmallCache, nullptr, nullptr, nullptr);
        sqlite3_file_control(connection, "main", SQLITE_FCNTL_FILE_POINTER, &file);
    }
    bool readable = false;
    {
        const std::lock_guard lock(state->mutex);
        readable = opened && file && file->pMethods && !state->cancelled;
        if (readable) {
            state->connection = connection;
            state->file = file;
        }
    }
    const Outcome outcome = readable ? ReadThrough(*state) : Outcome::Unread;
    {
        const std::lock_guard lock(state->mutex);
        state->connection = nullptr;
        state->file = nullptr;
        state->outcome = outcome;
        state->wake.notify_all();
    }
    sqlite3_close(connection);
}

/// Ends the reading within a few milliseconds of anyone taking the write lock.
void Watch(const std::shared_ptr<PageCheck::State>& state)
{
    std::unique_lock lock(state->mutex);
    while (!state->cancelled && state->outcome == Outcome::Reading) {
        if (!state->reading) {
            state->wake.wait(lock,
                             [&] { return state->reading || state->cancelled || state->outcome != Outcome::Reading; });
            continue;
        }
        if (IsWriteLockHeld(state->file)) {
            state->interrupted = true;
            sqlite3_interrupt(state->connection);
        }
        state->wake.wait_for(lock, WatchInterval);
    }
}

} // namespace

PageCheck::PageCheck(const QString& path)
    : m_state(std::make_shared<State>())
    , m_thread(Read, m_state, QFile::encodeName(path))
    , m_watcher(Watch, m_state)
{
}

PageCheck::~PageCheck()
{
    {
        const std::lock_guard lock(m_state->mutex);
        m_state->cancelled = true;
        if (m_state->connection)
            sqlite3_interrupt(m_state->connection);
        m_state->wake.notify_all();
    }
    m_thread.join();
    m_watcher.join();
}

bool PageCheck::IsDone() const
{
    return m_state->outcome != Outcome::Reading;
}

bool PageCheck::TakeDamage()
{
    return m_state->outcome == Outcome::Damaged && !m_state->damageTold.exchange(true);
}

bool PageCheck::FoundSound() const
{
    return m_state->outcome == Outcome::Sound;
}

int PageCheck::Yields() const
{
    return m_state->yields;
}
