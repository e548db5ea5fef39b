#include "engine/locks/KVLogonRegistry.h"

#include "engine/values/DatabaseFileNames.h"
#include "os/Files.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// Every login holds a shared lock on this byte, and exclusive access is the sole lock on it.
constexpr qint64 GateOffset = 0;

} // namespace

ExclusiveAccess::ExclusiveAccess(ExclusiveAccess&& other) noexcept
    : m_registry(std::exchange(other.m_registry, nullptr))
{
}

ExclusiveAccess& ExclusiveAccess::operator=(ExclusiveAccess&& other) noexcept
{
    std::swap(m_registry, other.m_registry);
    return *this;
}

ExclusiveAccess::~ExclusiveAccess()
{
    if (m_registry)
        m_registry->ReleaseExclusive();
}

KVLogonRegistry::~KVLogonRegistry()
{
    Close();
}

Result KVLogonRegistry::Open(const QString& databasePath)
{
    Close();
    const QByteArray name = QFile::encodeName(databasePath + DatabaseFiles::LogonExtension);
    m_descriptor = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (m_descriptor < 0)
        return errno == EACCES ? Result::ReadOnly : ResultFromErrno(errno, Result::ReadFailed);

    // Whoever may use the database must be able to log in. Only the file's owner can see to that, so it may fail.
    struct stat database {};
    if (::stat(QFile::encodeName(databasePath + DatabaseFiles::MainExtension).constData(), &database) == 0)
        ::fchmod(m_descriptor, (database.st_mode & DEFFILEMODE) | S_IRUSR | S_IWUSR);
    return Result::Ok;
}

void KVLogonRegistry::Close()
{
    if (m_descriptor >= 0)
        ::close(std::exchange(m_descriptor, -1));
    m_loggedOn = false;
    m_exclusiveDepth = 0;
}

Result KVLogonRegistry::LogOn()
{
    const Result result = SetLock(GateOffset, F_RDLCK);
    m_loggedOn = result == Result::Ok;
    return result == Result::EntryInUse ? Result::DatabaseInUse : result;
}

ExclusiveAccess KVLogonRegistry::AcquireExclusive()
{
    ExclusiveAccess access;
    if (SetLock(GateOffset, F_WRLCK) == Result::Ok) {
        ++m_exclusiveDepth;
        access.m_registry = this;
    }
    return access;
}

void KVLogonRegistry::ReleaseExclusive()
{
    if (m_exclusiveDepth > 0 && --m_exclusiveDepth == 0)
        static_cast<void>(SetLock(GateOffset, m_loggedOn ? F_RDLCK : F_UNLCK));
}

// Locks of the open file, not of the process: two databases in one program must keep each other out too.
Result KVLogonRegistry::SetLock(qint64 offset, short type)
{
    if (m_descriptor < 0)
        return Result::NoDatabase;
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = offset;
    lock.l_len = 1;
    if (::fcntl(m_descriptor, F_OFD_SETLK, &lock) == 0)
        return Result::Ok;
    return errno == EAGAIN || errno == EACCES ? Result::EntryInUse : Result::Failed;
}
