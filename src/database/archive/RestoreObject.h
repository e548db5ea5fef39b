// Reads an archive back into a database. No file of the target changes until everything has been expanded and checked.
#pragma once

#include "database/archive/BackupHeader.h"
#include "os/KVTaskFeedbackProtocol.h"
#include "os/Result.h"

#include <QFile>

namespace text {
inline constexpr char DatabaseRestorationCaption[] = "Database Restoration";
/// The last line of the progress, with the number of members.
inline constexpr char UncompressedFiles[] = "Uncompressed %1 file(s)";
inline constexpr char TargetInUse[] = "CANNOT restore to a database which is in use.";
} // namespace text

/// Every failure but Cancelled is explained to the user.
class RestoreObject {
public:
    Result OpenBackupArchive(const QString& archivePath);

    /// The name of the database that was archived. Empty when the archive holds something that is no plain name.
    QString MainName() const;
    int FileCount() const { return m_header.memberCount; }

    /// Makes or replaces the database at `databasePath`. Result::DatabaseInUse while anybody, this program included, is
    /// logged into it; for as long as it runs nobody can log in.
    Result Restore(const QString& databasePath, KVTaskFeedbackProtocol& feedback);

private:
    Result RestoreNextMember(const QString& stagedPath, KVTaskFeedbackProtocol& feedback);
    Result ExpandMember(const BackupMemberHeader& member, QFile& target, KVTaskFeedbackProtocol& feedback);

    QFile m_archive;
    BackupHeader m_header;
};
