// The files that make up a database. A database's path is its directory and its name, without an extension.
#pragma once

#include "engine/values/DatabaseFileNames.h"
#include "os/Result.h"

#include <QStringList>

enum class DatabaseKind {
    SingleUser,
    Network,
};

namespace DatabaseFiles {

/// Whether the database of that path, without an extension, exists. Everything that asks this, the restore
/// included, asks here, so that a damaged set of files counts alike everywhere.
bool Exists(const QString& path);
/// The names of the databases in a directory, sorted.
QStringList ListDatabases(const QString& directory);

/// Makes the marker files and an empty main file, or nothing at all.
Result Create(const QString& path, DatabaseKind kind);
/// The extensions of the database's files and side files that are there, without its journal.
QStringList PresentFiles(const QString& path);
/// Lets the owner use the files, and the group too when the database is shared.
void SetPermissions(const QString& path, DatabaseKind kind);
/// These two are for a database that is not open. A rename that fails leaves the old names; one that succeeds, and a
/// removal, are on the disk when they return.
Result Rename(const QString& from, const QString& to);
Result Remove(const QString& path);

/// Whether all nine files are there, and the main file is ours and sound. The database must not be open.
Result CheckIntegrity(const QString& path);
/// The same for a file whose tables of those names had all their indexes made at once from their rows, as a rebuild
/// makes them: every page and every other table is checked as before, on a few threads, but those indexes are not
/// looked up again for each row (at a million entries that took most of the check).
Result CheckIntegrity(const QString& path, const QStringList& indexedAtOnce);
/// Removes what rebuilds and restores that were killed left in the directory. What a run still holds stays.
void RemoveAbandonedWork(const QString& directory);

/// Moves a database that is not open over another one on the same file system, or to a free name. The data changes in
/// one step, so a failure or a crash leaves either the old or the new database.
Result Replace(const QString& from, const QString& to);

} // namespace DatabaseFiles
