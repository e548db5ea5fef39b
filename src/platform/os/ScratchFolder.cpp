#include "os/ScratchFolder.h"

#include "os/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <set>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr char LockName[] = ".held";
constexpr char RandomPart[] = "XXXXXX";

/// Where flock is a lock of the process, as on some network mounts, a run would not see its own folders as held.
std::set<QString>& FoldersHeldHere()
{
    static std::set<QString> folders;
    return folders;
}

bool TakeLock(int descriptor)
{
    return descriptor >= 0 && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
}

int OpenLock(const QString& path, int flags)
{
    return ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC | O_NOFOLLOW, 0600);
}

enum class Holder { Nobody, Somebody, Missing };

/// Whether a run holds the file. The lock is let go at once.
Holder HolderOf(const QString& lockPath)
{
    // For writing, since network mounts that lock by byte ranges lock only such a file exclusively.
    const int descriptor = OpenLock(lockPath, O_RDWR);
    if (descriptor < 0)
        return errno == ENOENT ? Holder::Missing : Holder::Somebody;
    const bool free = TakeLock(descriptor);
    ::close(descriptor);
    return free ? Holder::Nobody : Holder::Somebody;
}

/// Whether nobody holds the file: the run that made it is over.
bool IsAbandoned(const QString& lockPath)
{
    return HolderOf(lockPath) != Holder::Somebody;
}

/// Removes the folder with all that it holds, and its lock last: a run killed on the way leaves either a folder that
/// still shows itself as a run's by the lock, or an empty one, and the next run clears either away. A folder that
/// cannot be emptied keeps its lock, for a later run to try again.
void RemoveLockLast(const QString& path)
{
    const QDir folder(path);
    bool emptied = true;
    const QDir::Filters everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QFileInfo& entry : folder.entryInfoList(everything)) {
        if (entry.fileName() == LockName)
            continue;
        const QString entryPath = entry.absoluteFilePath();
        const bool removed =
            entry.isDir() && !entry.isSymLink() ? QDir(entryPath).removeRecursively() : QFile::remove(entryPath);
        emptied = emptied && removed;
    }
    if (emptied && QFile::remove(folder.filePath(LockName)))
        static_cast<void>(QDir().rmdir(path));
}

/// The names that the pattern stands for, in the pattern's folder. The folder's listing is narrowed by a wildcard in
/// which any of its own special characters stands for itself or another; the names are then compared as they are, so
/// that a name that the user chose stands for nothing but itself.
QFileInfoList Matching(const QString& pattern, QDir::Filters filters)
{
    const QFileInfo info(pattern);
    Q_ASSERT(info.fileName().endsWith(RandomPart));
    const QString prefix = info.fileName().chopped(std::size(RandomPart) - 1);
    QString wildcard = prefix;
    for (const QChar special : {u'*', u'?', u'[', u']', u'\\'})
        wildcard.replace(special, u'?');
    wildcard += QString(std::size(RandomPart) - 1, u'?');
    QFileInfoList matching =
        QDir(info.absolutePath()).entryInfoList({wildcard}, filters | QDir::Hidden | QDir::NoSymLinks);
    matching.removeIf([&](const QFileInfo& file) {
        const QString name = file.fileName();
        return name.size() != info.fileName().size() || !name.startsWith(prefix);
    });
    return matching;
}

} // namespace

ScratchFolder::ScratchFolder(const QString& pattern)
    : m_folder(std::make_unique<QTemporaryDir>(pattern))
{
    if (!m_folder->isValid()) {
        m_failure = ResultFromErrno(errno, Result::WriteFailed);
        m_folder.reset();
        return;
    }
    m_lock = OpenLock(m_folder->filePath(LockName), O_RDWR | O_CREAT | O_EXCL);
    if (!TakeLock(m_lock)) {
        m_failure = ResultFromErrno(errno, Result::WriteFailed);
        m_folder.reset();
        return;
    }
    FoldersHeldHere().insert(QFileInfo(m_folder->path()).absoluteFilePath());
}

ScratchFolder::~ScratchFolder()
{
    if (m_folder) {
        FoldersHeldHere().erase(QFileInfo(m_folder->path()).absoluteFilePath());
        // The folder goes while its lock is held, so that nobody takes it for abandoned while it is being removed.
        m_folder->setAutoRemove(false);
        RemoveLockLast(m_folder->path());
    }
    m_folder.reset();
    if (m_lock >= 0)
        ::close(m_lock);
}

bool ScratchFolder::IsValid() const
{
    return m_folder != nullptr;
}

QString ScratchFolder::Path() const
{
    return IsValid() ? m_folder->path() : QString();
}

QString ScratchFolder::FilePath(const QString& name) const
{
    return IsValid() ? m_folder->filePath(name) : QString();
}

void ScratchFolder::RemoveAbandoned(const QString& pattern,
                                    const std::function<void(const QString& folder)>& beforeRemoving)
{
    for (const QFileInfo& folder : Matching(pattern, QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString path = folder.absoluteFilePath();
        if (FoldersHeldHere().contains(path))
            continue;
        const Holder holder = HolderOf(QDir(path).filePath(LockName));
        // A folder without the lock may be one that the user named so, and only an empty one is surely a run's that
        // was killed before it could take its lock.
        if (holder == Holder::Missing)
            static_cast<void>(QDir().rmdir(path));
        if (holder != Holder::Nobody)
            continue;
        if (beforeRemoving)
            beforeRemoving(path);
        RemoveLockLast(path);
    }
}

void HoldScratchFile(int descriptor)
{
    static_cast<void>(TakeLock(descriptor));
}

void RemoveAbandonedFiles(const QString& pattern)
{
    for (const QFileInfo& file : Matching(pattern, QDir::Files)) {
        if (IsAbandoned(file.absoluteFilePath()))
            QFile::remove(file.absoluteFilePath());
    }
}
