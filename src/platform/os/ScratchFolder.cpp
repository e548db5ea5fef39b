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
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char LockName[] = ".held";
constexpr char RandomPart[] = "XXXXXX";
/// How often a folder is made anew when others' clearing away took the one made before.
constexpr int MakeAttempts = 8;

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

/// Whether the path still names the file open on the descriptor, which nobody removed in the meantime.
bool IsNamedBy(int descriptor, const QString& path)
{
    struct stat opened {};
    struct stat named {};
    return ::fstat(descriptor, &opened) == 0 && ::stat(QFile::encodeName(path).constData(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

/// The lock of a run that has ended, held by this one until it is let go; -1 while a run holds it or it is missing.
class AbandonedLock {
public:
    explicit AbandonedLock(const QString& lockPath)
        // For writing, since network mounts that lock by byte ranges lock only such a file exclusively.
        : m_descriptor(OpenLock(lockPath, O_RDWR))
        , m_missing(m_descriptor < 0 && errno == ENOENT)
    {
        if (m_descriptor >= 0 && !TakeLock(m_descriptor)) {
            ::close(m_descriptor);
            m_descriptor = -1;
        }
    }
    ~AbandonedLock()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    AbandonedLock(const AbandonedLock&) = delete;
    AbandonedLock& operator=(const AbandonedLock&) = delete;

    bool IsHeld() const { return m_descriptor >= 0; }
    bool IsMissing() const { return m_missing; }

private:
    int m_descriptor;
    bool m_missing;
};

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
{
    bool madeOrFailed = false;
    for (int attempt = 0; attempt < MakeAttempts && !madeOrFailed; ++attempt)
        madeOrFailed = TryToMake(pattern);
    if (IsValid())
        FoldersHeldHere().insert(QFileInfo(m_folder->path()).absoluteFilePath());
}

/// Another run that clears away leftovers may find the new folder in the moment before its lock is taken, take it for
/// a killed run's and remove it. The folder is then given up, and false says that another one is to be made.
bool ScratchFolder::TryToMake(const QString& pattern)
{
    auto folder = std::make_unique<QTemporaryDir>(pattern);
    if (!folder->isValid()) {
        m_failure = ResultFromErrno(errno, Result::WriteFailed);
        return true;
    }
    const QString lockPath = folder->filePath(LockName);
    const int lock = OpenLock(lockPath, O_RDWR | O_CREAT | O_EXCL);
    if (!TakeLock(lock) || !IsNamedBy(lock, lockPath)) {
        m_failure = ResultFromErrno(errno, Result::WriteFailed);
        if (lock >= 0)
            ::close(lock);
        return false;
    }
    m_folder = std::move(folder);
    m_lock = lock;
    m_failure = Result::Ok;
    return true;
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
        // Held until the folder is gone, so that a run that is making a folder of the same name cannot take it.
        const AbandonedLock lock(QDir(path).filePath(LockName));
        // A folder without the lock may be one that the user named so, and only an empty one is surely a run's that
        // was killed before it could take its lock.
        if (lock.IsMissing())
            static_cast<void>(QDir().rmdir(path));
        if (!lock.IsHeld())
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
        if (const AbandonedLock lock(file.absoluteFilePath()); lock.IsHeld())
            QFile::remove(file.absoluteFilePath());
    }
}
