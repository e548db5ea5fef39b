#include "database/archive/RestoreObject.h"

#include "database/archive/MemberCodec.h"
#include "engine/DatabaseFiles.h"
#include "engine/locks/KVLogonRegistry.h"
#include "os/Files.h"
#include "os/Messages.h"
#include "os/ScratchFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

namespace {

/// Plug-in data ends with the settings file. It is checked like any member, but is no part of the database.
constexpr char SettingsExtension[] = ".ini";
constexpr char CannotCreateFiles[] = "Error opening files for uncompression";

Result Fail(Result result, const QString& message, const QString& caption = "Database Restoration Error")
{
    ShowWarning(message, caption);
    return result;
}

/// For a failure that the message alone does not explain.
Result FailWithCause(Result result, const QString& message)
{
    return Fail(result, message + "\n" + DescribeResult(result));
}

/// The extension comes from our own list, so that an archive cannot choose what is written. Null for any other.
const char* KnownExtension(const QString& memberName)
{
    const auto matches = [&](const char* extension) { return memberName.endsWith(extension, Qt::CaseInsensitive); };
    for (const auto known : {std::span<const char* const>(DatabaseFiles::Extensions),
                             std::span<const char* const>(DatabaseFiles::SideExtensions)}) {
        if (const auto found = std::find_if(known.begin(), known.end(), matches); found != known.end())
            return *found;
    }
    return matches(SettingsExtension) ? SettingsExtension : nullptr;
}

/// A broken stream is the codec's own failure; any other is that of reading the archive or writing the file.
QString DescribeExpansionFailure(Result result, const QString& name)
{
    if (result == Result::TooLong)
        return QString("Compressed size is in error for : %1").arg(name);
    if (result == Result::Damaged)
        return "Unknown Pkerr";
    return "Error occurred during uncompression\n" + DescribeResult(result);
}

/// A logon file beside no database is what a restore that was killed before its files were in place left: nobody logs
/// in to such a name. One that a running restore holds stays, as does the target's, which the caller holds.
void RemoveAbandonedLogonFiles(const QString& directory, const QString& target)
{
    const QStringList pattern{QString("*") + DatabaseFiles::LogonExtension};
    for (const QFileInfo& file : QDir(directory).entryInfoList(pattern, QDir::Files | QDir::Hidden)) {
        const QString databasePath = file.absoluteDir().filePath(file.completeBaseName());
        if (databasePath == target || DatabaseFiles::Exists(databasePath))
            continue;
        KVLogonRegistry registry;
        if (registry.Open(databasePath) != Result::Ok)
            continue;
        if (const ExclusiveAccess alone = registry.AcquireExclusive())
            QFile::remove(file.absoluteFilePath());
    }
}

} // namespace

Result RestoreObject::OpenBackupArchive(const QString& archivePath)
{
    m_archive.close();
    m_archive.setFileName(archivePath);
    if (!m_archive.open(QIODevice::ReadOnly))
        return FailWithCause(FileFailure(m_archive), "Failed to open the backup file");

    QString problem;
    const std::optional<BackupHeader> header = BackupHeader::Decode(m_archive.read(BackupHeader::Size), problem);
    if (!header)
        return Fail(Result::Damaged, problem);
    m_header = *header;
    return Result::Ok;
}

QString RestoreObject::MainName() const
{
    return IsPlainFileName(m_header.mainName) ? m_header.mainName : QString();
}

Result RestoreObject::Restore(const QString& databasePath, KVTaskFeedbackProtocol& feedback)
{
    // A database that anybody uses is refused before anything is written, and nobody logs in until it is replaced.
    KVLogonRegistry registry;
    if (const Result opened = registry.Open(databasePath); opened != Result::Ok)
        return FailWithCause(opened, CannotCreateFiles);
    const ExclusiveAccess alone = registry.AcquireExclusive();
    if (!alone)
        return Fail(Result::DatabaseInUse, text::TargetInUse, "Restoring to EXISTING Database");
    // The logon file of a name that still holds no database goes when nothing came of the restore, while it is held,
    // whether it was made here or left by a restore that was killed.
    const QScopeGuard removeLogonFile([&databasePath] {
        if (!DatabaseFiles::Exists(databasePath))
            QFile::remove(databasePath + DatabaseFiles::LogonExtension);
    });

    const QFileInfo target(databasePath);
    DatabaseFiles::RemoveAbandonedWork(target.absolutePath());
    RemoveAbandonedLogonFiles(target.absolutePath(), target.absoluteFilePath());
    const ScratchFolder staging(target.absoluteDir().filePath(DatabaseFiles::RestoreStaging));
    if (!staging.IsValid())
        return FailWithCause(staging.Failure(), CannotCreateFiles);
    const QString stagedPath = staging.FilePath(target.fileName());

    const QScopeGuard endFeedback([&feedback] { feedback.End(); });
    m_archive.seek(BackupHeader::Size);
    for (int member = 0; member < m_header.memberCount; ++member)
        KV_TRY(RestoreNextMember(stagedPath, feedback));
    if (const Result result = DatabaseFiles::CheckIntegrity(stagedPath); result != Result::Ok)
        return FailWithCause(result, "The backup does not hold a usable database.");
    if (const Result result = DatabaseFiles::Replace(stagedPath, databasePath); result != Result::Ok)
        return FailWithCause(result, "The restored files could not be put in place.");

    feedback.Begin(QString(text::UncompressedFiles).arg(m_header.memberCount));
    return Result::Ok;
}

Result RestoreObject::RestoreNextMember(const QString& stagedPath, KVTaskFeedbackProtocol& feedback)
{
    const auto member = BackupMemberHeader::Decode(m_archive.read(BackupMemberHeader::Size));
    if (!member)
        return Fail(Result::Damaged, "Failed to read file header!");
    const char* extension = KnownExtension(member->fileName);
    if (!extension || QFileInfo::exists(stagedPath + extension))
        return Fail(Result::Damaged, QString("The backup holds an unexpected file: %1").arg(member->fileName));

    QFile target(stagedPath + extension);
    if (!target.open(QIODevice::WriteOnly))
        return FailWithCause(FileFailure(target), CannotCreateFiles);
    return ExpandMember(*member, target, feedback);
}

Result RestoreObject::ExpandMember(const BackupMemberHeader& member, QFile& target, KVTaskFeedbackProtocol& feedback)
{
    const QString name = QFileInfo(target).fileName();
    const auto observer = [&](qint64) { return feedback.Step(m_archive.pos(), m_archive.size()); };
    feedback.Begin(QString("Uncompressing file: %1").arg(name));
    const Fallible<quint32> crc = ExplodeMember(m_archive, member.compressedLength, target, observer);

    if (crc.Status() == Result::Cancelled)
        return Result::Cancelled;
    if (!crc) {
        const QString cause = DescribeExpansionFailure(crc.Status(), name);
        return Fail(crc.Status(), QString("Error Uncompressing file: %1\n%2").arg(name, cause));
    }
    if (*crc != member.crc)
        return Fail(Result::Damaged, QString("There is an error in the CRC of %1").arg(name));
    return Result::Ok;
}
