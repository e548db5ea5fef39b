/*
 * Runs the archive commands from the first question to the last message. Backup and plug-in export
 * share one path: exclusive access, a file name, then WriteArchive with a different kind. Restore
 * goes the other way, opening the archive before it asks for a target and expands into it. When
 * the user backs out of a dialog, the command ends without a failure message.
 */
#include "database/archive/ArchiveCommands.h"

#include "database/DbOpnDlg.h"
#include "database/archive/BackupObject.h"
#include "database/archive/RestoreObject.h"
#include "engine/DatabaseFiles.h"
#include "engine/OXDatabase.h"
#include "engine/locks/KVLogonRegistry.h"
#include "os/Messages.h"
#include "shell/Services.h"
#include "shell/Shell.h"
#include "ui/FileDialogs.h"
#include "ui/OXThermoDialogBase.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr char BackupExtension[] = ".dbk";
constexpr char PluginExtension[] = ".kvo";
constexpr char BackupFilter[] = "KVO Backup Files (*.dbk)";
constexpr char RestoreCaption[] = "Restore Database";
constexpr HelpContext BackupHelp{690};

constexpr char OthersLoggedIn[] =
    "Other users are currently logged into the database!\nPress 'RETRY' when all others are logged off.";
constexpr char PluginQuestion[] =
    "For best results when your data is viewed using the Kelvane Organizer Plug-In for Netscape\nplease ensure that "
    "the following steps have been performed before proceeding:\n\n1) Customize the address dialog if you wish to do "
    "so\n2) Bring to the foreground the view to be presented to the Plug-In.\n3) Save current views.\n\nDo you wish to "
    "continue?";

/// Asks the user to wait for the others for as long as anybody else is logged in. Empty when the user gave up.
ExclusiveAccess WaitForExclusiveAccess()
{
    for (;;) {
        // Access is requested anew on every turn. The commands keep the returned object in a local
        // variable until they end.
        if (ExclusiveAccess alone = CurrentDatabase().Logons().AcquireExclusive())
            return alone;
        const ErrorReport retry{OthersLoggedIn, "KVT Backup", MessageKind::Warning, MessageButtons::RetryCancel};
        if (ShowMessage(retry) != Answer::Retry)
            return {};
    }
}

/// The file dialog asks about a file of the name typed. Ours has the archive's extension, so it asks again itself.
QString AskArchiveToWrite(const FileRequest& request, const QString& extension)
{
    const QString chosen = AskFileToSave(MainWindow(), request);
    if (chosen.isEmpty())
        return {};
    const QString path = WithExtension(chosen, extension);
    // Typing "team.txt" for a backup gives "team.dbk", so the names differ and an existing
    // "team.dbk" is asked about here. A name that comes through unchanged is not asked about here.
    if (path != chosen && QFileInfo::exists(path) &&
        !AskYesNo(QString("%1 already exists.\nDo you want to replace it?").arg(QDir::toNativeSeparators(path)),
                  request.title))
        return {};
    return path;
}

bool WriteArchive(const QString& path, ArchiveKind kind, const QString& progressCaption)
{
    // BackupObject::WriteFiles ends this progress itself, on success and on failure, so End is not
    // called here as it is in CmRestore.
    OXThermoDialogBase progress(MainWindow(), progressCaption);
    const Fallible<int> members = BackupObject(path, progress).WriteDatabase(CurrentDatabase(), kind);
    if (members && !DatabaseHost::Require().IsPopupMode())
        ShowInformation(QString(text::CompressedFiles).arg(*members), text::DatabaseBackupCaption);
    // Cancelling counts as success, so that the callers show their failure message only for real
    // failures.
    return members || members.Status() == Result::Cancelled;
}

/// The restore itself refuses a database that is in use.
bool MayOverwrite(const QString& target)
{
    // The question is put only when the target exists; a new name passes at once.
    return !DatabaseFiles::Exists(target) ||
           AskYesNo("The database you have chosen exists! OVERWRITE?", RestoreCaption);
}

void ShowRestoreFailure()
{
    ShowMessage({"Restore Failure", RestoreCaption, MessageKind::Warning, MessageButtons::OkCancel});
}

} // namespace

QString WithExtension(const QString& path, const QString& extension)
{
    const QFileInfo file(path);
    const QString name = file.fileName();
    // Only the last period of the file name counts: "a.b/team.2.old" with ".dbk" becomes
    // "a.b/team.2.dbk". A period at 0 starts a hidden file's name and is kept, so ".team" becomes
    // ".team.dbk", and a name without a period gives -1 and is kept whole.
    const qsizetype period = name.lastIndexOf('.');
    const QString base = period > 0 ? name.left(period) : name;
    return file.dir().filePath(base + extension);
}

void CmBackup()
{
    // Taken before the file dialog, so nobody picks a name for a backup that cannot start. The
    // object lives until the command returns and so covers the writing too.
    const ExclusiveAccess alone = WaitForExclusiveAccess();
    if (!alone)
        return;
    // The suggestion lies beside the database: "C:/data/team" offers "C:/data/team.dbk". The
    // default extension goes in without its period, hence mid(1).
    const FileRequest request{
        .title = "Backup Database",
        .path = CurrentDatabase().Path() + BackupExtension,
        .filter = BackupFilter,
        .defaultExtension = QString(BackupExtension).mid(1),
        .confirmOverwrite = true,
        .help = BackupHelp,
    };
    const QString path = AskArchiveToWrite(request, BackupExtension);
    // An empty path means that the user cancelled or declined to replace a file, which is no
    // failure.
    if (!path.isEmpty() && !WriteArchive(path, ArchiveKind::Backup, "Database Backup"))
        ShowMessage({"Backup Failure", "Backup Database", MessageKind::Warning, MessageButtons::OkCancel});
}

void CmRestore()
{
    const FileRequest request{
        .title = "Restore a Database",
        .path = CurrentDatabase().Directory(),
        .filter = BackupFilter,
        .help = BackupHelp,
    };
    const QString chosen = AskFileToOpen(MainWindow(), request);
    if (chosen.isEmpty())
        return;
    RestoreObject restore;
    // This must come before the target dialog, which is given the name stored in the archive.
    if (restore.OpenBackupArchive(WithExtension(chosen, BackupExtension)) != Result::Ok) {
        ShowRestoreFailure();
        return;
    }
    const std::optional<QString> target =
        RunRestoreTargetDialog("Restore Backup TO ...", MainWindow(), restore.MainName());
    if (!target)
        return;

    if (!MayOverwrite(*target))
        return;
    OXThermoDialogBase progress(MainWindow(), text::DatabaseRestorationCaption);
    // Ok leads to the file count, except in popup mode. Cancelled and DatabaseInUse get no message
    // here, and other results get the general failure box.
    const Result result = restore.Restore(*target, progress);
    progress.End();
    // The progress dialog closes with its last line, so that line is said again where it can be read.
    if (result == Result::Ok && !DatabaseHost::Require().IsPopupMode())
        ShowInformation(QString(text::UncompressedFiles).arg(restore.FileCount()), text::DatabaseRestorationCaption);
    else if (result != Result::Ok && result != Result::Cancelled && result != Result::DatabaseInUse)
        ShowRestoreFailure();
}

void CmPluginExport()
{
    // Popup mode skips the question. Otherwise a No ends the command before any access is
    // requested.
    if (!DatabaseHost::Require().IsPopupMode() && !AskYesNo(PluginQuestion, "Kelvane Organizer 2.1"))
        return;
    const ExclusiveAccess alone = WaitForExclusiveAccess();
    if (!alone)
        return;
    const FileRequest request{
        .title = "Selecting Kelvane Organizer Plug-In File",
        .path = CurrentDatabase().Path() + PluginExtension,
        .filter = "Kelvane Organizer Plug-In data (*.kvo)",
        .defaultExtension = QString(PluginExtension).mid(1),
    };
    const QString path = AskArchiveToWrite(request, PluginExtension);
    if (!path.isEmpty() && !WriteArchive(path, ArchiveKind::PluginData, "Creating Plug-In Data"))
        ShowMessage({"Backup Failure", "Memory", MessageKind::Warning, MessageButtons::OkCancel});
}
