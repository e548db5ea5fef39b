// Reading and writing whole files, with failures as result codes.
#pragma once

#include "os/Result.h"

#include <QByteArray>

class QFileDevice;
class QSaveFile;

enum class FileAccess { Default, OwnerOnly };

Fallible<QByteArray> ReadFile(const QString& path);

/// Replaces the file in one step: after a failure the old content is still there, and after success the new content
/// is on the disk under its name.
Result WriteFile(const QString& path, const QByteArray& content, FileAccess access = FileAccess::Default);

/// Copies a file to a new name, with its permissions, and returns once the copy is on the disk under its name. Unlike
/// QFile::copy, it says why it failed.
Result CopyFile(const QString& from, const QString& to);

/// Use this, never QSaveFile::commit, which reports success even when the last buffered bytes could not be written,
/// and returns before the new name is on the disk.
Result CommitFile(QSaveFile& file);

/// Waits until what was written to the file, or a directory's names, is on the disk. A name that a file was created,
/// linked, renamed or removed under is on the disk only once its directory is synced: without it, a power cut soon
/// after can lose a finished file or bring back a removed one.
Result SyncToDisk(const QString& path);
Result SyncFolderOf(const QString& path);

/// The result code for a value of errno, or `otherwise` when it says nothing that a user could act on.
Result ResultFromErrno(int error, Result otherwise);

/// Why the last operation on the file failed.
Result FileFailure(const QFileDevice& file);

/// The existing file that `path` names when case is ignored in its last component, or an empty string.
QString FindFileIgnoringCase(const QString& path);

/// Whether `name` is a single path component, which cannot lead out of the directory it is joined to.
bool IsPlainFileName(const QString& name);
