// A look for damaged pages through the whole of an SQLite file, which takes seconds for a large one.
#pragma once

#include <QString>

#include <memory>
#include <thread>

/// Reads the file on a thread and a connection of its own, so that the window answers meanwhile and others' writes
/// wait only for the reading, not for this program's work. Ending the object ends the reading.
class PageCheck {
public:
    explicit PageCheck(const QString& path);
    ~PageCheck();
    PageCheck(const PageCheck&) = delete;
    PageCheck& operator=(const PageCheck&) = delete;

    /// Whether the reading has ended.
    bool IsDone() const;
    /// True once, when the reading has ended and found damage. A file that could not be read through for another
    /// reason, such as a lock held for half a minute, is not called damaged.
    bool TakeDamage();

    struct State;

private:
    std::shared_ptr<State> m_state;
    std::thread m_thread;
};
