// The extensions of the files that make up a database, after the database's path.
#pragma once

namespace DatabaseFiles {

/// The one file that holds data. While it is in use, only SQLite may open it: closing any other descriptor on it would
/// drop the program's locks.
inline constexpr char MainExtension[] = ".efl";
inline constexpr char LogonExtension[] = ".lic";
/// The main file and the eight marker files, in the order of a backup.
inline constexpr const char* Extensions[] = {".gfl", ".bfl", ".bvl", ".efl", ".evl", ".ewl", ".gvl", ".pfl", ".pvl"};
/// Never made here, but they go with the database when present.
inline constexpr const char* SideExtensions[] = {".alr", ".bkt"};

/// The folders beside a database in which a rebuild and a restore put its new files together. Only within one file
/// system does a rename replace a file in one step.
inline constexpr char RebuildStaging[] = ".rebuild-XXXXXX";
inline constexpr char RestoreStaging[] = ".restore-XXXXXX";
/// Where a rebuild writes its copy: in the directory for temporary files that the user chose, at first the database's.
inline constexpr char RebuildWork[] = "rebuild-XXXXXX";
/// In a rebuild's folder while it moves the old files to the backup name, which the file holds: should the run be
/// killed then, the files of that name are a copy of a database that is still there.
inline constexpr char PendingBackupNote[] = "backup-name";

} // namespace DatabaseFiles
