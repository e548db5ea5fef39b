// Backup archives: a file of any content is restored or refused, and never breaks the reader.
#include "database/archive/BackupObject.h"
#include "database/archive/RestoreObject.h"
#include "os/Files.h"
#include "support/Fuzzer.h"

#include <QDir>

namespace {

// Both seeds go through the same seed.bak, so the bytes are read back before the next call writes
// there. The file is read while `backup` still exists, which relies on `write` having put the
// whole archive on disk by the time it returns.
QByteArray ArchiveOf(const std::function<Result(BackupObject&)>& write)
{
    const QString path = FuzzPath("seed.bak");
    BackupObject backup(path, NoFeedback());
    if (write(backup) != Result::Ok)
        FuzzFailure("a seed archive cannot be written");
    return ReadFile(path).ValueOr({});
}

} // namespace

std::vector<QByteArray> Seeds()
{
    const QString note = FuzzPath("seed.ini");
    if (WriteFile(note, "[Section]\nKey=Value\n") != Result::Ok)
        FuzzFailure("a seed file cannot be written");
    return {ArchiveOf([](BackupObject& backup) {
                return backup.WriteDatabase(FuzzDatabase(), ArchiveKind::Backup).Status();
            }),
            ArchiveOf([&](BackupObject& backup) { return backup.WriteFiles("seed", {note}); })};
}

void FuzzOne(const QByteArray& input)
{
    // Decoding the raw input directly reaches both header decoders even when the archive as a
    // whole is refused further down.
    QString problem;
    (void)BackupHeader::Decode(input, problem);
    (void)BackupMemberHeader::Decode(input);

    const QString archive = FuzzPath("input.bak");
    if (WriteFile(archive, input) != Result::Ok)
        FuzzFailure("the input cannot be written");
    const QString target = FuzzPath("restored");
    // What an earlier input restored is removed first, so that the outcome depends on this input
    // alone.
    QDir(target).removeRecursively();
    QDir().mkpath(target);
    RestoreObject restore;
    // A refusal is an ordinary outcome. After a successful opening the results are dropped too,
    // since a damaged member may still make the restore fail.
    if (restore.OpenBackupArchive(archive) != Result::Ok)
        return;
    (void)restore.MainName();
    (void)restore.Restore(target + "/database", NoFeedback());
}
