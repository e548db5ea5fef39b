// The files that make up a database. A database's path is its directory and its name, without an extension.
#pragma once

#include "os/Result.h"

#include <QStringList>

enum class DatabaseKind {
    SingleUser,
    Network,
};

namespace DatabaseFiles {

/// The one file that holds data. While it is in use, only SQLite may open it: closing any other descriptor on it would
/// drop the program's locks.
inline constexpr char MainExtension[] = ".efl";
inline constexpr char LogonExtension[] = ".lic";
/// The main file and the eight marker files, in the order of a backup.
inline constexpr const char* Extensions[] = {".gfl", ".bfl", ".bvl", ".efl", ".evl", ".ewl", ".gvl", ".pfl", ".pvl"};
/// Never made here, but they go with the database when present.
inline constexpr const char* SideExtensions[] = {".alr", ".bkt"};

bool Exists(const QString& path);
/// The names of the databases in a directory, sorted.
QStringList ListDatabases(const QString& directory);

/// Makes the marker files and an empty main file, or nothing at all.
Result Create(const QString& path, DatabaseKind kind);
/// Lets the owner use the files, and the group too when the database is shared.
void SetPermissions(const QString& path, DatabaseKind kind);
/// These two are for a database that is not open. A rename that fails leaves the old names.
Result Rename(const QString& from, const QString& to);
Result Remove(const QString& path);

/// Whether all nine files are there, and the main file is ours and sound. The database must not be open.
Result CheckIntegrity(const QString& path);
/// Moves a database that is not open over another one on the same file system, or to a free name. The data changes in
/// one step, so a failure or a crash leaves either the old or the new database.
Result Replace(const QString& from, const QString& to);

} // namespace DatabaseFiles
