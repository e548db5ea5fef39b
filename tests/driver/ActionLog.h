// The last actions of a random run, printed when it fails so that the run can be followed and replayed.
#pragma once

#include <QString>

#include <deque>
#include <mutex>

class ActionLog {
public:
    ActionLog(unsigned long long seed, int kept);
    ~ActionLog();

    /// Starts the next action; the text says what it is.
    void Begin(int number, const QString& what);
    /// Adds to the description of the running action, as a dialog or menu is answered.
    void Add(const QString& what);

    /// Prints the seed and the kept actions to standard error. Safe to call from the watchdog's thread, and from a
    /// crash, where it takes the lock only if it is free.
    void Print(const char* why) const;

    /// Prints the log when the sanitizers or an abort end the process.
    void PrintWhenDying();

private:
    unsigned long long m_seed;
    std::size_t m_kept;
    std::deque<std::string> m_lines;
    mutable std::mutex m_lock;
};
