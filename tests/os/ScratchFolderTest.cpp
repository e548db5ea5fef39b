/*
 * Checks in what order a scratch folder is emptied, and that clearing leftovers spares a folder
 * still being made. The first test fills a folder, watches it through Linux inotify while it is
 * removed, and compares the last name removed with a lock file found by elimination. The second
 * forks children that call RemoveAbandoned in a loop on the same pattern, while the parent makes
 * thousands of short-lived folders. Parent and children share only the file system, so the parent
 * counts the folders it could not use.
 */
#include "os/ScratchFolder.h"
#include "os/Files.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <csignal>
#include <optional>

#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int FilesWritten = 24;

/// The names removed from a folder, in the order of their removal.
class RemovalWatch {
public:
    // The descriptor does not block, so that Removed() ends when the queue is empty instead of
    // waiting for another event.
    explicit RemovalWatch(const QString& folder)
        : m_descriptor(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_descriptor >= 0)
            m_watch = inotify_add_watch(m_descriptor, QFile::encodeName(folder).constData(), IN_DELETE);
    }
    ~RemovalWatch()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    // A copy would close the same descriptor a second time.
    RemovalWatch(const RemovalWatch&) = delete;
    RemovalWatch& operator=(const RemovalWatch&) = delete;

    bool IsValid() const { return m_descriptor >= 0 && m_watch >= 0; }

    // Reading takes the events out of the kernel's queue, so a second call gives only what was
    // removed since the first. With nothing left, read returns -1 and the loop ends.
    QStringList Removed() const
    {
        QStringList names;
        alignas(inotify_event) char buffer[64 * 1024];
        ssize_t length = 0;
        while ((length = ::read(m_descriptor, buffer, sizeof buffer)) > 0) {
            for (char* at = buffer; at < buffer + length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                // The kernel also queues events nobody asked for, such as IN_IGNORED when the
                // watched folder itself goes. Those carry no name.
                if (event->mask & IN_DELETE)
                    names << QFile::decodeName(event->name);
                // Events differ in length: the padded name follows the fixed part, and len counts
                // its bytes.
                at += sizeof(inotify_event) + event->len;
            }
        }
        return names;
    }

private:
    int m_descriptor;
    int m_watch = -1;
};

/// Files enough that the order of a folder's listing is unlikely to put any one of them last by chance.
QStringList WriteParts(const QString& folder)
{
    QStringList written;
    for (int index = 0; index < FilesWritten; ++index) {
        written << QString("part%1.bin").arg(index);
        EXPECT_OK(WriteFile(QDir(folder).filePath(written.back()), "x"));
    }
    return written;
}

QStringList Listing(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

TEST(ScratchFolder, AFolderLosesWhatShowsItForARunsOnlyOnceItIsEmpty)
{
    // A run killed half-way through removing its folder must leave one that the next run knows for a leftover.
    const QString pattern = TestPath("work-XXXXXX");
    std::optional<ScratchFolder> folder(std::in_place, pattern);
    ASSERT_TRUE(folder->IsValid());
    const QString path = folder->Path();
    QStringList written = WriteParts(path);
    ASSERT_TRUE(QDir().mkpath(folder->FilePath("sub")));
    ASSERT_OK(WriteFile(folder->FilePath("sub/inner.bin"), "x"));
    written << "sub";
    // The lock's name is not spelled out here: it is the one entry left once the 24 parts and
    // "sub" are taken off the listing.
    QStringList lock = Listing(path);
    for (const QString& name : written)
        lock.removeOne(name);
    ASSERT_EQ(lock.size(), 1) << qPrintable(lock.join(", "));

    // The watch covers the folder itself and not what lies in "sub", so inner.bin is not counted:
    // 24 parts, "sub" and the lock make 26 removals.
    const RemovalWatch watch(path);
    ASSERT_TRUE(watch.IsValid());
    folder.reset();
    const QStringList removed = watch.Removed();
    EXPECT_FALSE(QFileInfo::exists(path));
    ASSERT_EQ(removed.size(), written.size() + 1);
    EXPECT_EQ(removed.back(), lock.front());

    // The leftover of a killed run is taken away in the same order.
    const QString killed = TestPath("work-k1ll3d");
    // Six characters stand where the pattern has its six X, so the name matches. No ScratchFolder
    // object holds this folder.
    ASSERT_TRUE(QDir().mkpath(killed));
    ASSERT_OK(WriteFile(QDir(killed).filePath(lock.front()), ""));
    // The lock was written before the parts, so removal in the order of creation would take it
    // first and fail the test.
    written = WriteParts(killed);
    const RemovalWatch leftover(killed);
    ASSERT_TRUE(leftover.IsValid());
    ScratchFolder::RemoveAbandoned(pattern);
    EXPECT_FALSE(QFileInfo::exists(killed));
    const QStringList removedLater = leftover.Removed();
    ASSERT_EQ(removedLater.size(), written.size() + 1);
    EXPECT_EQ(removedLater.back(), lock.front());
}

namespace {

constexpr int Cleaners = 3;
constexpr int FoldersMade = 5000;
// A limit for the children, so that they end by themselves should the parent never get to stop
// them.
constexpr qint64 CleanersRunForMs = 20000;

/// Other programs that clear away, again and again, the folders of the pattern that no run holds.
std::vector<pid_t> StartCleaners(const QString& pattern)
{
    std::vector<pid_t> cleaners;
    for (int i = 0; i < Cleaners; ++i) {
        const pid_t pid = ::fork();
        // The child stays in this block until _exit, which ends it without running the rest of the
        // test or the exit handlers it inherited.
        if (pid == 0) {
            QElapsedTimer running;
            running.start();
            while (running.elapsed() < CleanersRunForMs)
                ScratchFolder::RemoveAbandoned(pattern);
            ::_exit(0);
        }
        cleaners.push_back(pid);
    }
    return cleaners;
}

void StopCleaners(const std::vector<pid_t>& cleaners)
{
    for (const pid_t pid : cleaners) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
}

} // namespace

TEST(ScratchFolder, ARunThatClearsAwayLeftoversNeverTakesTheFolderThatAnotherRunIsMaking)
{
    const QString pattern = TestPath("work-XXXXXX");
    const std::vector<pid_t> cleaners = StartCleaners(pattern);
    int lost = 0;
    for (int i = 0; i < FoldersMade; ++i) {
        // The folder lives for one pass, so every pass makes and removes one while the cleaners
        // search.
        const ScratchFolder folder(pattern);
        QFile file(folder.FilePath("copy"));
        if (!folder.IsValid() || !file.open(QIODevice::WriteOnly))
            ++lost;
    }
    StopCleaners(cleaners);
    EXPECT_EQ(lost, 0);
}
