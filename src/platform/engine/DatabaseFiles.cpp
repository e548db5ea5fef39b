#include "engine/DatabaseFiles.h"

#include "os/Files.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

namespace {

constexpr char ExistenceExtension[] = ".evl";
constexpr char ListedFiles[] = "*.gvl";
constexpr char JournalExtension[] = ".efl-journal";
constexpr char MarkerContent[] = "Kelvane Organizer database marker, version 1\n";

QStringList PresentExtensions(const QString& path)
{
    QStringList extensions(std::begin(DatabaseFiles::Extensions), std::end(DatabaseFiles::Extensions));
    for (const char* extension : DatabaseFiles::SideExtensions)
        extensions << extension;
    extensions << JournalExtension;
    extensions.removeIf([&](const QString& extension) { return !QFileInfo::exists(path + extension); });
    return extensions;
}

Result WriteFailure()
{
    return errno == EACCES ? Result::ReadOnly : ResultFromErrno(errno, Result::WriteFailed);
}

Result CreateFile(const QString& name, const QByteArray& content)
{
    QFile file(name);
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered;
    if (!file.open(mode, QFile::ReadOwner | QFile::WriteOwner))
        return errno == EEXIST ? Result::AlreadyExists : WriteFailure();
    if (file.write(content) == content.size())
        return Result::Ok;
    const Result failure = WriteFailure();
    file.remove();
    return failure;
}

// Not QFile::rename, which falls back on copying.
Result RenameFile(const QString& from, const QString& to)
{
    const bool renamed = std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
    return renamed ? Result::Ok : WriteFailure();
}

} // namespace

bool DatabaseFiles::Exists(const QString& path)
{
    return QFileInfo::exists(path + ExistenceExtension);
}

QStringList DatabaseFiles::ListDatabases(const QString& directory)
{
    QStringList names;
    for (const QFileInfo& file :
         QDir(directory).entryInfoList({ListedFiles}, QDir::Files, QDir::Name | QDir::IgnoreCase))
        names << file.completeBaseName();
    return names;
}

Result DatabaseFiles::Create(const QString& path, DatabaseKind kind)
{
    if (!PresentExtensions(path).isEmpty())
        return Result::AlreadyExists;

    QStringList made;
    for (const QString extension : Extensions) {
        const Result result = CreateFile(path + extension, extension == MainExtension ? "" : MarkerContent);
        if (result != Result::Ok) {
            for (const QString& name : made)
                QFile::remove(name);
            return result;
        }
        made << path + extension;
    }
    SetPermissions(path, kind);
    return Result::Ok;
}

void DatabaseFiles::SetPermissions(const QString& path, DatabaseKind kind)
{
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (kind == DatabaseKind::Network)
        permissions |= QFile::ReadGroup | QFile::WriteGroup;
    for (const QString& extension : PresentExtensions(path))
        QFile::setPermissions(path + extension, permissions);
}

Result DatabaseFiles::Rename(const QString& from, const QString& to)
{
    if (!PresentExtensions(to).isEmpty())
        return Result::AlreadyExists;

    QStringList renamed;
    for (const QString& extension : PresentExtensions(from)) {
        const Result result = RenameFile(from + extension, to + extension);
        if (result != Result::Ok) {
            for (const QString& done : renamed)
                static_cast<void>(RenameFile(to + done, from + done));
            return result;
        }
        renamed << extension;
    }
    QFile::remove(from + LogonExtension);
    return Result::Ok;
}

Result DatabaseFiles::Remove(const QString& path)
{
    for (const QString& extension : PresentExtensions(path)) {
        if (!QFile::remove(path + extension))
            return WriteFailure();
    }
    QFile::remove(path + LogonExtension);
    return Result::Ok;
}
