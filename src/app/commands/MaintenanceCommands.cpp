#include "app/commands/MaintenanceCommands.h"

#include "database/archive/ArchiveCommands.h"
#include "database/maintenance/OXIndexTextDlg.h"
#include "database/maintenance/OXRebuildDBDlg.h"
#include "shell/EntryDialogList.h"
#include "shell/Shell.h"
#include "shell/ViewList.h"

MaintenanceCommands::MaintenanceCommands()
{
    CommandTable& commands = Commands();
    commands.Bind(Command::Backup, CmBackup);
    commands.Bind(Command::Restore, CmRestore);
    // The plug-in data has no menu item.
    commands.Bind(Command::PluginExport, CmPluginExport);
    commands.Bind(Command::RebuildDatabase, RebuildEntireDatabase);
    commands.Bind(Command::RebuildRecurring, [] {
        RebuildRecurringEntries();
        RefreshViews(true);
    });
    commands.Bind(Command::SpeedupTextSearch, [] {
        if (CheckUnsavedEntryDialogs("speeding up text search"))
            OXIndexTextDlg(MainWindow()).Execute();
    });
}
