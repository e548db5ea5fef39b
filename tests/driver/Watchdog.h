// Ends a random run that no longer returns to the event loop, or whose action never ends, and says where it was.
#pragma once

#include <QObject>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

class ActionLog;

class Watchdog : public QObject {
public:
    /// A hang is `patience` without a turn of the event loop; an action that has run for `actionPatience` is one too,
    /// for then a dialog or a loop of the program waits for something that never comes.
    Watchdog(const ActionLog& log, std::chrono::seconds patience, std::chrono::seconds actionPatience);
    ~Watchdog() override;

    /// Called as each action starts.
    void ActionStarted();

    /// The exit code of a run that the watchdog ended.
    static constexpr int HangExitCode = 3;

private:
    using Moment = std::chrono::steady_clock::time_point;

    void Watch();
    [[noreturn]] void Bark(const char* why) const;

    const ActionLog& m_log;
    const std::chrono::seconds m_patience;
    const std::chrono::seconds m_actionPatience;
    std::atomic<Moment::rep> m_lastTurn;
    std::atomic<Moment::rep> m_actionStart;
    std::mutex m_lock;
    std::condition_variable m_stop;
    bool m_stopping = false;
    std::thread m_thread;
};
