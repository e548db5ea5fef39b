/*
 * Reads, replaces and copies files, and turns the failures of Qt and of the system into Result
 * codes. Written files are synced in two steps, first the content and then the folder that holds
 * the name. FileFailure and ResultFromErrno work from errno, so they have to come right after the
 * call that failed.
 */
#include "os/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

Fallible<QByteArray> ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.exists() ? Result::ReadFailed : Result::FileNotFound;
    QByteArray content = file.readAll();
    // readAll returns what it got before an error, so the content alone cannot show a failure.
    if (file.error() != QFile::NoError)
        return Result::ReadFailed;
    return content;
}

Result WriteFile(const QString& path, const QByteArray& content, FileAccess access)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return FileFailure(file);
    // The permissions come before the content, so that it does not wait in the file under wider
    // ones.
    if (access == FileAccess::OwnerOnly)
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return file.write(content) == content.size() ? CommitFile(file) : FileFailure(file);
}

Result CopyFile(const QString& from, const QString& to)
{
    constexpr qint64 ChunkSize = 1 << 20;
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return source.exists() ? Result::ReadFailed : Result::FileNotFound;
    // Unbuffered, so that errno still tells why a write failed.
    QFile target(to);
    // NewOnly refuses a name that is taken, and returning at once keeps the existing file from the
    // removal at the end.
    if (!target.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return FileFailure(target);
    Result result = Result::Ok;
    while (result == Result::Ok && !source.atEnd()) {
        const QByteArray chunk = source.read(ChunkSize);
        if (source.error() != QFile::NoError)
            result = Result::ReadFailed;
        else if (target.write(chunk) != chunk.size())
            result = FileFailure(target);
    }
    if (result == Result::Ok && !target.setPermissions(source.permissions()))
        result = FileFailure(target);
    if (result == Result::Ok && ::fsync(target.handle()) != 0)
        result = ResultFromErrno(errno, Result::WriteFailed);
    if (result == Result::Ok)
        result = SyncFolderOf(to);
    if (result != Result::Ok)
        target.remove();
    return result;
}

Result CommitFile(QSaveFile& file)
{
    // The commit syncs the content before it gives the file its name.
    if (!file.flush() || !file.commit())
        return FileFailure(file);
    return SyncFolderOf(file.fileName());
}

Result SyncToDisk(const QString& path)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return ResultFromErrno(errno, Result::WriteFailed);
    // Some file systems cannot flush a directory, and say so with EINVAL.
    const bool synced = ::fsync(descriptor) == 0 || errno == EINVAL;
    // Closing may change errno, so the value is kept first.
    const int error = errno;
    ::close(descriptor);
    return synced ? Result::Ok : ResultFromErrno(error, Result::WriteFailed);
}

Result SyncFolderOf(const QString& path)
{
    return SyncToDisk(QFileInfo(path).absolutePath());
}

Result ResultFromErrno(int error, Result otherwise)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return Result::FileNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
        return Result::ReadOnly;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return Result::DiskFull;
    case EEXIST:
        return Result::AlreadyExists;
    default:
        return otherwise;
    }
}

Result FileFailure(const QFileDevice& file)
{
    // Saved before another call can change it. Qt's own error kinds are looked at first, and errno
    // decides the rest.
    const int error = errno;
    if (file.error() == QFileDevice::ReadError)
        return Result::ReadFailed;
    if (file.error() == QFileDevice::ResourceError)
        return Result::DiskFull;
    return ResultFromErrno(error, Result::WriteFailed);
}

QString FindFileIgnoringCase(const QString& path)
{
    const QFileInfo wanted(path);
    // An exact match wins over names that differ in case; otherwise the first listed name that
    // fits is taken.
    if (wanted.isFile())
        return path;
    const QDir directory = wanted.dir();
    for (const QString& name : directory.entryList(QDir::Files)) {
        if (name.compare(wanted.fileName(), Qt::CaseInsensitive) == 0)
            return directory.filePath(name);
    }
    return {};
}

bool IsPlainFileName(const QString& name)
{
    // A null character would end the path early in a C call. A backslash is refused too, though
    // Linux allows it in a name. The name ".." is refused, but "a..b" passes.
    const bool hasSeparator = name.contains('/') || name.contains('\\') || name.contains(QChar::Null);
    return !name.isEmpty() && name != "." && name != ".." && !hasSeparator;
}
