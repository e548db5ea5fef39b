/*
 * Keeps the latest actions of a run as lines of text and prints them with the seed when the run
 * fails or the process dies. Begin opens a line and drops the oldest beyond the limit, and Add
 * extends the newest. Both change the lines under a lock that Print only tries to take.
 * PrintWhenDying registers one log for the whole process.
 */
#include "ActionLog.h"

#include <csignal>
#include <cstdio>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
// The feature test is nested because a compiler without __has_feature could not parse it in the
// same condition.
#define KELVANE_SANITIZED 1
#include <sanitizer/common_interface_defs.h>
#endif
#endif

namespace {

// Signal handlers and the sanitizer callback take no context argument, so they find the log here.
// The last log registered is the one printed.
const ActionLog* dyingLog = nullptr;

void PrintOnDeath()
{
    if (dyingLog)
        dyingLog->Print("the process is ending abnormally");
}

void PrintOnSignal(int signal)
{
    PrintOnDeath();
    // Restoring the default action and raising the signal again lets the process end with the
    // status of the original signal.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

// At least one line is kept, so the line that Begin has just added survives its trimming. A
// negative number cast directly would become a huge limit.
ActionLog::ActionLog(unsigned long long seed, int kept)
    : m_seed(seed)
    , m_kept(static_cast<std::size_t>(std::max(kept, 1)))
{
}

ActionLog::~ActionLog()
{
    if (dyingLog == this)
        dyingLog = nullptr;
}

void ActionLog::Begin(int number, const QString& what)
{
    const std::lock_guard guard(m_lock);
    m_lines.push_back(QString("#%1 %2").arg(number).arg(what).toStdString());
    // With three kept, beginning action 4 drops #1 and leaves #2 to #4.
    while (m_lines.size() > m_kept)
        m_lines.pop_front();
}

void ActionLog::Add(const QString& what)
{
    const std::lock_guard guard(m_lock);
    // Text can arrive before the first action, as when the program is first started, and then
    // needs a line to hold it. After Begin(7, "x"), Add("cancels") gives "#7 x; cancels".
    if (m_lines.empty())
        m_lines.emplace_back("#0 start-up");
    m_lines.back() += "; " + what.toStdString();
}

void ActionLog::Print(const char* why) const
{
    // Waiting could hang a process that is ending while Begin or Add holds the lock. Without the
    // lock the seed is still printed, but not the lines.
    const std::unique_lock guard(m_lock, std::try_to_lock);
    std::fprintf(stderr, "\nkelvane-driver: %s. Seed %llu; the last actions were:\n", why, m_seed);
    if (!guard.owns_lock()) {
        std::fprintf(stderr, "  (the log is being written)\n");
        return;
    }
    for (const std::string& line : m_lines)
        std::fprintf(stderr, "  %s\n", line.c_str());
    std::fflush(stderr);
}

void ActionLog::PrintWhenDying()
{
    dyingLog = this;
    std::signal(SIGABRT, PrintOnSignal);
#ifdef KELVANE_SANITIZED
    // The sanitizers catch the faults themselves, and report them better; they call back before they end.
    __sanitizer_set_death_callback(PrintOnDeath);
#else
    for (const int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL})
        std::signal(fault, PrintOnSignal);
#endif
}
