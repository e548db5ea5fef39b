/*
 * Carries one export through in a fixed order: ask and open, write, commit, then delete or mail.
 * Export hands back the versions of the entries it has dealt with, and RunExport passes just those
 * on to the deletion, so an entry that did not get through is not deleted. An empty optional
 * stands for a refusal, a failure or a Cancel, and ends the run before the next step.
 */
#include "database/exchange/export/RunExport.h"

#include "database/exchange/text/WriteEntryAsText.h"
#include "os/Files.h"
#include "os/Messages.h"
#include "shell/OXSelectionMgr.h"
#include "shell/Services.h"
#include "shell/ViewList.h"

#include <QFileInfo>
#include <QSaveFile>

namespace {

bool ConfirmOverwrite(const QFileInfo& file)
{
    return AskYesNo(QString("File %1 already exists.  Ok to overwrite?").arg(file.fileName()));
}

bool OpenExportFile(QSaveFile& file)
{
    // isFile() is false for a missing file and for a directory, so the question comes up only for
    // a regular file. A No ends the export without an error message.
    if (const QFileInfo existing(file.fileName()); existing.isFile() && !ConfirmOverwrite(existing))
        return false;
    // QSaveFile writes to a temporary file at first, so opening it leaves an existing export as it
    // was.
    return Succeeded(file.open(QIODevice::WriteOnly) ? Result::Ok : FileFailure(file), "Unable to open export file.");
}

Fallible<EntryVersions> WriteEntries(OXDatabase& database, const OXEntrySet& ids, const ExportRequest& request,
                                     QSaveFile& file, KVTaskFeedbackProtocol& feedback)
{
    feedback.Begin("Exporting...");
    // An archive takes all names, whatever the request asks for.
    const ExportedNames names = request.format == ExportFormat::Archive ? ExportedNames::All : request.names;
    Fallible<EntryVersions> written = request.format == ExportFormat::Ascii
                                          ? WriteEntryAsText(database, ids, request.fieldOrders, file, feedback)
                                          : KVDBNativeExport(database, file).WriteEntries(ids, names, feedback);
    // A failed write has to leave before the commit. The uncommitted QSaveFile is then discarded,
    // and the earlier file stays.
    KV_TRY(written.Status());
    KV_TRY(CommitFile(file));
    return written;
}

/// The entries that are now safely in the file, or all of them when no file is wanted. Nothing after a failure.
std::optional<EntryVersions> Export(OXDatabase& database, const OXEntrySet& ids, const ExportRequest& request,
                                    KVTaskFeedbackProtocol& feedback)
{
    QSaveFile file(request.fileName);
    if (request.WritesFile() && !OpenExportFile(file))
        return std::nullopt;
    // Without a file the entries are still visited, because the deletion and the returned count
    // both need their versions.
    const Fallible<EntryVersions> done =
        request.WritesFile() ? WriteEntries(database, ids, request, file, feedback)
                             : VisitEntries(database, ids, feedback, [](const OXEntry&) { return Result::Ok; });
    return Succeeded(done.Status(), text::UnableToExport) ? std::optional(*done) : std::nullopt;
}

void DeleteEntries(OXDatabase& database, const EntryVersions& versions, KVTaskFeedbackProtocol& feedback)
{
    feedback.Begin("Deleting...");
    ReportError(DeleteExportedEntries(database, versions, feedback), "Unable to delete entries.");
    // Done even after a failed deletion, so that the selection keeps no entry that is gone.
    Selection().Clear();
}

void MailFile(const QString& fileName)
{
    if (MailProgram* mail = MailProgram::Get()) {
        ReportError(mail->SendExternalMail(EntryType::Address, {}, "X\r\nAttached is a Kelvane Organizer export file.",
                                           QFileInfo(fileName).absoluteFilePath()));
    }
}

} // namespace

bool ExportRequest::WritesFile() const
{
    // An Archive request with DeleteOnly writes nothing, but a Native one with a leftover
    // DeleteOnly does write, since Deletes() is false for it.
    return format != ExportFormat::Intellilink && !(Deletes() && archiveMode == ArchiveMode::DeleteOnly);
}

bool ExportRequest::Deletes() const
{
    return format == ExportFormat::Archive && archiveMode != ArchiveMode::ExportOnly;
}

std::optional<qsizetype> RunExport(OXDatabase& database, const OXEntrySet& ids, const ExportRequest& request,
                                   KVTaskFeedbackProtocol& feedback)
{
    const std::optional<EntryVersions> exported = Export(database, ids, request, feedback);
    // A Cancel that came with the last entries is noticed only here.
    if (!exported || !feedback.Step(ids.Count(), ids.Count()))
        return std::nullopt;
    // Reached only after the commit and a last Step without Cancel. The two branches exclude each
    // other, as only an archive deletes.
    if (request.Deletes())
        DeleteEntries(database, *exported, feedback);
    else if (request.format == ExportFormat::Email)
        MailFile(request.fileName);
    return exported->size();
}
