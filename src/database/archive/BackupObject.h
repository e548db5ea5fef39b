// Writes an archive of files: a backup, or the data for the browser plug-in.
#pragma once

#include "os/KVTaskFeedbackProtocol.h"
#include "os/Result.h"

#include <QSaveFile>
#include <QStringList>

class OXDatabase;

namespace text {
inline constexpr char BackupDatabaseCaption[] = "Backup Database";
inline constexpr char DatabaseBackupCaption[] = "Database Backup";
/// For the caller to show after a success, with the number of members.
inline constexpr char CompressedFiles[] = "Compressed %1 file(s)";
} // namespace text

enum class ArchiveKind { Backup, PluginData };

/// Every failure but Cancelled is explained to the user, and leaves an earlier archive at that path as it was.
class BackupObject {
public:
    BackupObject(const QString& archivePath, KVTaskFeedbackProtocol& feedback);

    /// Archives a snapshot of the open database, and gives the number of members.
    Fallible<int> WriteDatabase(OXDatabase& database, ArchiveKind kind);
    Result WriteFiles(const QString& mainName, const QStringList& files);

private:
    Result WriteBackupHeader(const QString& mainName, int memberCount);
    Result BackupNextFile(const QString& path);
    Result CompressBackupMember(QFile& source);
    Result Write(const QByteArray& bytes);

    QSaveFile m_archive;
    KVTaskFeedbackProtocol& m_feedback;
    qint64 m_bytesDone = 0;
    qint64 m_bytesTotal = 0;
};
