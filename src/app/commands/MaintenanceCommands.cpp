/*
 * Binds the commands that act on a whole database to their handlers. Synchronizing and the add-on
 * data can disturb the open views, so their handlers record the views first and reopen them
 * afterwards.
 */
#include "app/commands/MaintenanceCommands.h"

#include "database/SwitchDatabase.h"
#include "database/archive/ArchiveCommands.h"
#include "database/maintenance/KVDBSynchroDlg.h"
#include "database/maintenance/KVMergeDBDLG.h"
#include "database/maintenance/OXIndexTextDlg.h"
#include "database/maintenance/OXRebuildDBDlg.h"
#include "os/Installation.h"
#include "shell/EntryDialogList.h"
#include "shell/Services.h"
#include "shell/Shell.h"
#include "shell/ViewList.h"

namespace {

void ViewOrImportAddOnData()
{
    // Must be recorded before the dialog runs, while the user's views are still there to be
    // listed.
    const OpenViews before;
    const QString previous = OpenDatabasePath();
    KVMergeDBDLG(MainWindow(), FindProgramDirectory()).Execute();
    // An unchanged path means the same database is open, so its views come back. If the path went
    // from A to B, the views of A are not reopened; B gets the start-up views, and only once a
    // database is confirmed to be open.
    if (OpenDatabasePath() == previous) {
        before.Reopen();
    } else if (DatabaseHost::Require().RequireDatabase()) {
        ViewHost::Require().OpenStartupViews();
    }
}

void Synchronize()
{
    // Comes first, so a refusal leaves the views and the database as they were.
    if (!CheckUnsavedEntryDialogs("synchronizing databases"))
        return;
    // The choice of the other database closes the views.
    const OpenViews before;
    KVDBSynchroDlg(MainWindow()).Run();
    before.Reopen();
}

} // namespace

MaintenanceCommands::MaintenanceCommands()
{
    CommandTable& commands = Commands();
    commands.Bind(Command::Backup, CmBackup);
    commands.Bind(Command::Restore, CmRestore);
    // The plug-in data has no menu item.
    commands.Bind(Command::PluginExport, CmPluginExport);
    commands.Bind(Command::RebuildDatabase, RebuildEntireDatabase);
    commands.Bind(Command::RebuildRecurring, RebuildRecurringEntries);
    commands.Bind(Command::Synchronize, Synchronize);
    commands.Bind(Command::AddOnData, ViewOrImportAddOnData);
    commands.Bind(Command::SpeedupTextSearch, [] {
        if (CheckUnsavedEntryDialogs("speeding up text search"))
            OXIndexTextDlg(MainWindow()).Execute();
    });
}
