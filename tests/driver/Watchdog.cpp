/*
 * Ends the process from a thread of its own when the event loop stops turning or one action runs
 * too long. A timer in that loop and ActionStarted store moments in atomics, which Watch compares
 * with the two limits about twice a second. The destructor wakes and joins the thread before the
 * members it reads go away.
 */
#include "Watchdog.h"

#include "ActionLog.h"

#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

constexpr std::chrono::milliseconds BeatInterval{100};
constexpr std::chrono::milliseconds LookInterval{500};

std::chrono::steady_clock::time_point::rep Now()
{
    return std::chrono::steady_clock::now().time_since_epoch().count();
}

} // namespace

Watchdog::Watchdog(const ActionLog& log, std::chrono::seconds patience, std::chrono::seconds actionPatience)
    : m_log(log)
    , m_patience(patience)
    , m_actionPatience(actionPatience)
    , m_lastTurn(Now())
    , m_actionStart(Now())
{
    // A timer fires in any event loop, a dialog's too: it beats as long as the program gets back to one.
    auto* beat = new QTimer(this);
    connect(beat, &QTimer::timeout, this, [this] { m_lastTurn = Now(); });
    beat->start(BeatInterval);
    m_thread = std::thread([this] { Watch(); });
}

Watchdog::~Watchdog()
{
    {
        const std::lock_guard guard(m_lock);
        m_stopping = true;
    }
    m_stop.notify_one();
    m_thread.join();
}

void Watchdog::ActionStarted()
{
    m_actionStart = Now();
    m_lastTurn = Now();
}

void Watchdog::Watch()
{
    std::unique_lock guard(m_lock);
    // The wait returns false when the interval runs out, which leads to a look, and true once the
    // destructor asks to stop.
    while (!m_stop.wait_for(guard, LookInterval, [this] { return m_stopping; })) {
        const auto since = [](const std::atomic<Moment::rep>& moment) {
            return std::chrono::steady_clock::now() - Moment(Moment::duration(moment.load()));
        };
        if (since(m_lastTurn) > m_patience)
            Bark("the program has not returned to its event loop in time, a hang");
        if (since(m_actionStart) > m_actionPatience)
            Bark("an action has not ended in time, a hang");
    }
}

void Watchdog::Bark(const char* why) const
{
    m_log.Print(why);
    std::fflush(stderr);
    // Skips destructors and exit handlers, which could wait for the very thread that hangs.
    _exit(HangExitCode);
}
