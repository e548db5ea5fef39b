/*
 * Copies the open database into a scratch folder and packs the copy, together with its companion
 * files, into a single archive. WriteDatabase chooses the files, WriteFiles writes the main header
 * and takes the files in turn, and CompressBackupMember adds each with its own header. The archive
 * is a QSaveFile, so nothing appears under the final name before the commit, and an early return
 * leaves an older archive alone. The byte counters are not reset, so each archive needs its own
 * object.
 */
#include "database/archive/BackupObject.h"

#include "database/archive/BackupHeader.h"
#include "database/archive/MemberCodec.h"
#include "engine/OXDatabase.h"
#include "os/Clock.h"
#include "os/Files.h"
#include "os/Messages.h"
#include "os/ProfileFile.h"
#include "os/ScratchFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

namespace {

constexpr char PluginSideExtension[] = ".bkt";
/// What QSaveFile adds to the name, where the file system cannot make a file without one.
constexpr char TemporarySuffix[] = ".XXXXXX";
constexpr char SnapshotPattern[] = "kelvane-backup-XXXXXX";

// Returns the result it was given, so a caller can report and leave in one statement. Callers
// further up pass that result on without reporting it again.
Result Fail(Result result, const QString& whatFailed, const char* caption = text::BackupDatabaseCaption)
{
    if (result != Result::Cancelled)
        ShowWarning(whatFailed + "\n" + DescribeResult(result), caption);
    return result;
}

QStringList MemberFiles(const QString& databasePath, ArchiveKind kind)
{
    QStringList files;
    for (const char* extension : DatabaseFiles::Extensions)
        files << databasePath + extension;
    // Sorting here affects only the main files; the side files and the profile are appended
    // afterwards.
    if (kind == ArchiveKind::PluginData)
        files.sort();

    for (const QString extension : DatabaseFiles::SideExtensions) {
        // Side files are optional, and one that is missing or unreadable is left out. The main
        // files are listed unconditionally, so a missing one fails in BackupNextFile.
        const bool belongs = kind == ArchiveKind::Backup || extension == PluginSideExtension;
        if (belongs && QFileInfo(databasePath + extension).isReadable())
            files << databasePath + extension;
    }
    if (kind == ArchiveKind::PluginData)
        files << ProfileFile::Private().Path();
    return files;
}

} // namespace

BackupObject::BackupObject(const QString& archivePath, KVTaskFeedbackProtocol& feedback)
    : m_archive(archivePath)
    , m_feedback(feedback)
{
}

Fallible<int> BackupObject::WriteDatabase(OXDatabase& database, ArchiveKind kind)
{
    // The copy holds everybody's entries, so one that a killed backup left goes with the next backup.
    const QString pattern = QDir::temp().filePath(SnapshotPattern);
    ScratchFolder::RemoveAbandoned(pattern);
    const ScratchFolder scratch(pattern);
    // The copy bears the database's own name, because BackupNextFile stores the file name of the
    // path as the member's name.
    const QString snapshot = scratch.FilePath(database.Name() + DatabaseFiles::MainExtension);
    const Result copied = scratch.IsValid() ? database.WriteSnapshot(snapshot) : scratch.Failure();
    if (copied != Result::Ok)
        return Fail(copied, "Failed to copy the database for the backup");

    QStringList files = MemberFiles(database.Path(), kind);
    // The snapshot takes the place of the live main file, wherever sorting has put it, so the
    // order of members stays the same. The other files are read from where they are.
    files.replace(files.indexOf(database.Path() + DatabaseFiles::MainExtension), snapshot);
    KV_TRY(WriteFiles(database.Name(), files));
    return int(files.size());
}

Result BackupObject::WriteFiles(const QString& mainName, const QStringList& files)
{
    // Ends the feedback on every way out, including the early returns below.
    const QScopeGuard endFeedback([this] { m_feedback.End(); });
    // The total must be complete before the first step is reported. It counts uncompressed bytes,
    // as the observer in CompressBackupMember does.
    for (const QString& path : files)
        m_bytesTotal += QFileInfo(path).size();

    if (const Result result = WriteBackupHeader(mainName, files.size()); result != Result::Ok)
        return Fail(result, "Failed on writing the file ID");
    // The header already states the number of members, so a file that fails ends the archive
    // instead of being skipped.
    for (const QString& path : files)
        KV_TRY(BackupNextFile(path));
    if (const Result committed = CommitFile(m_archive); committed != Result::Ok)
        return Fail(committed, "Failed on writing the backup file");
    return Result::Ok;
}

Result BackupObject::WriteBackupHeader(const QString& mainName, int memberCount)
{
    // Only a new archive has its permissions narrowed to the owner; QSaveFile gives a replacement
    // those of the file it replaces.
    const bool isNew = !QFileInfo::exists(m_archive.fileName());
    // The archive is written under a temporary name beside it, which a backup that was killed leaves behind.
    RemoveAbandonedFiles(m_archive.fileName() + TemporarySuffix);
    if (!m_archive.open(QIODevice::WriteOnly))
        return FileFailure(m_archive);
    // The handle exists only once the file is open.
    HoldScratchFile(m_archive.handle());
    // An archive holds everybody's entries, private ones too.
    if (isNew)
        m_archive.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return Write(BackupHeader{mainName, memberCount}.Encode(DateToday()));
}

Result BackupObject::BackupNextFile(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return Fail(FileFailure(source), "Failed to open a source file: " + name);
    // An empty source ends the whole backup with a message instead of becoming an empty member.
    if (source.size() == 0)
        return Fail(Result::Damaged, QString("File %1 is of zero length!").arg(name));

    m_feedback.Begin(QString("Compressing file: %1").arg(name));
    const Result result = CompressBackupMember(source);
    return result == Result::Ok ? result : Fail(result, "Compress File Failed", text::DatabaseBackupCaption);
}

/// The header goes in twice: first to keep its place, and again when the length and the checksum are known.
Result BackupObject::CompressBackupMember(QFile& source)
{
    BackupMemberHeader header{.fileName = QFileInfo(source).fileName()};
    const qint64 start = m_archive.pos();
    KV_TRY(Write(header.Encode()));

    // The count runs on from member to member, so progress covers the whole archive. The value
    // that Step returns decides whether the codec goes on.
    const auto observer = [this](qint64 size) { return m_feedback.Step(m_bytesDone += size, m_bytesTotal); };
    const Fallible<quint32> crc = ImplodeFile(source, m_archive, observer);
    KV_TRY(crc.Status());
    const qint64 end = m_archive.pos();
    // With a start of 896 and an end of 2419, 2419 - 896 - 523 leaves 1000 compressed bytes.
    const qint64 length = end - start - BackupMemberHeader::Size;
    // The header holds the length in 32 bits, so a longer member is refused instead of being
    // stored with a wrapped length.
    if (!std::in_range<quint32>(length))
        return Result::Overflow;

    header.compressedLength = length;
    header.crc = *crc;
    // Both versions of the header have the same size, so the second covers the first exactly and
    // leaves the compressed bytes intact.
    if (!m_archive.seek(start))
        return FileFailure(m_archive);
    KV_TRY(Write(header.Encode()));
    // Without the return to the end, the next member would overwrite this one's data.
    return m_archive.seek(end) ? Result::Ok : FileFailure(m_archive);
}

Result BackupObject::Write(const QByteArray& bytes)
{
    // A short write and the -1 of an error both differ from the size, so both count as failures.
    return m_archive.write(bytes) == bytes.size() ? Result::Ok : FileFailure(m_archive);
}
