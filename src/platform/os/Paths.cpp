/*
 * Builds the program's directory paths and creates what is missing as they are asked for, so most
 * calls here may touch the disk. With KELVANE_HOME set, configuration and data share that one
 * directory, and only "files" and "run" below it stay apart.
 */
#include "os/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {

QString EnsurePrivateDirectory(const QString& path)
{
    // Only a directory made by this call gets its rights set; one that exists keeps those it has.
    if (!QFileInfo::exists(path) && QDir().mkpath(path))
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QString OwnDirectory(QStandardPaths::StandardLocation location)
{
    const QString home = qEnvironmentVariable("KELVANE_HOME");
    if (!home.isEmpty())
        return EnsurePrivateDirectory(QDir(home).absolutePath());
    return EnsurePrivateDirectory(QStandardPaths::writableLocation(location) + "/kelvane");
}

} // namespace

QString Paths::ConfigDirectory()
{
    return OwnDirectory(QStandardPaths::GenericConfigLocation);
}

QString Paths::DataDirectory()
{
    return OwnDirectory(QStandardPaths::GenericDataLocation);
}

QString Paths::FilesDirectory()
{
    return EnsurePrivateDirectory(DataDirectory() + "/files");
}

QString Paths::RuntimeDirectory()
{
    return EnsurePrivateDirectory(OwnDirectory(QStandardPaths::RuntimeLocation) + "/run");
}

QString Paths::ProgramDirectory()
{
    return QCoreApplication::applicationDirPath();
}
