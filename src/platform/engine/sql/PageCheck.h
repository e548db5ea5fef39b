// A look for damaged pages through the whole of an SQLite file, which takes seconds for a large one.
#pragma once

#include <QString>

#include <memory>
#include <thread>

/// Reads the file on a thread and a connection of its own, so that the window answers meanwhile. On a shared file a
/// reader keeps every writer waiting, so the reading gives way to writers: it begins only once nobody has held the
/// file's write lock for a while, and ends within a few milliseconds of anyone taking it, this program or another one,
/// to begin again once the file is quiet. Each time it has to give way it waits longer for quiet, so that on a file
/// written without a pause it reads little and keeps nobody waiting. Ending the object ends the reading.
class PageCheck {
public:
    explicit PageCheck(const QString& path);
    ~PageCheck();
    PageCheck(const PageCheck&) = delete;
    PageCheck& operator=(const PageCheck&) = delete;

    /// Whether the reading has ended.
    bool IsDone() const;
    /// True once, when the reading has ended and found damage. A file that could not be read through for another
    /// reason, such as a file that cannot be opened, is not called damaged.
    bool TakeDamage();
    /// Whether it read the whole file through and found every page sound.
    bool FoundSound() const;
    /// How many times it gave way to a writer.
    int Yields() const;

    struct State;

private:
    std::shared_ptr<State> m_state;
    std::thread m_thread;
    std::thread m_watcher;
};
