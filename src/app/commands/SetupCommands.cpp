/*
 * Binds the setup commands to their dialogs. Custom fields, expense types and holidays go through
 * one template, which loads a table from the current database, reserves it, and opens the dialog
 * only if the reservation succeeds.
 */
#include "app/commands/SetupCommands.h"

#include "engine/tables/KVCustomLabels.h"
#include "engine/tables/NameTable.h"
#include "engine/tables/OXHolidayList.h"
#include "setup/OXCustomFieldsSetup.h"
#include "setup/OXExpenseTypesSetup.h"
#include "setup/OXSaveSettingsDlg.h"
#include "setup/OXStartUpDlg.h"
#include "setup/SetupTables.h"
#include "setup/dialer/OXDialerSettingDlg.h"
#include "setup/holidays/OXSetupHolidaysDlg.h"
#include "setup/preferences/OXPreferencesDlg.h"
#include "setup/security/OXDatabaseSettingDlg.h"
#include "shell/Shell.h"
#include "viewkit/ribbon/OXMainRibbon.h"

namespace {

// Dialog must be constructible from the main window and a Table, and must offer Execute. The table
// is a local that outlives the dialog, so the dialog may refer to it while it runs, but not
// longer.
template <typename Table, typename Dialog>
void EditTable()
{
    Table table(CurrentDatabase());
    if (ReserveTable(table))
        Dialog(MainWindow(), table).Execute();
}

void SaveViewSettings()
{
    // With no active view there is nothing to save, and the command does nothing.
    if (View* view = ActiveView())
        OXSaveSettingsDlg(MainWindow(), *view).Execute();
}

} // namespace

SetupCommands::SetupCommands(OXMainRibbon& ribbon)
{
    CommandTable& commands = Commands();
    // The capture refers to the ribbon, which must live as long as this binding.
    commands.Bind(Command::Preferences, [&] { OXPreferencesDlg::Run(MainWindow(), ribbon); });
    commands.Bind(Command::SetupStartupScreen, [] { OXStartUpDlg(MainWindow()).Execute(); });
    commands.Bind(Command::SetupTelephone, [] { OXDialerSettingDlg::Run(MainWindow()); });
    commands.Bind(Command::SetupDatabase, [] { OXDatabaseSettingDlg::Run(MainWindow()); });
    // Each instance of the template is an ordinary function without arguments, so it can be bound
    // without a lambda.
    commands.Bind(Command::SetupCustomFields, EditTable<KVCustomLabels, OXCustomFieldsSetup>);
    commands.Bind(Command::SetupExpenseTypes, EditTable<OXExpenseType, OXExpenseTypesSetup>);
    commands.Bind(Command::SetupHolidays, EditTable<OXHolidayList, OXSetupHolidaysDlg>);
    commands.Bind(Command::SaveViewSettings, SaveViewSettings);
}
