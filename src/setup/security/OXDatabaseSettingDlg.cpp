/*
 * Opens the database options on working copies of the user record and the settings, which Run()
 * owns and the pages share. Both tables are reserved before the dialog appears, and Save() stores
 * them. Which pages appear depends on the network and on the right to change the settings.
 */
#include "setup/security/OXDatabaseSettingDlg.h"

#include "engine/DatabaseSettings.h"
#include "engine/OXDatabase.h"
#include "engine/whocat/OXUsers.h"
#include "setup/SetupHelp.h"
#include "setup/SetupTables.h"
#include "setup/security/DatabasePages.h"
#include "shell/Shell.h"

void OXDatabaseSettingDlg::Run(QWidget* parent)
{
    UserRecord user(CurrentDatabase());
    DatabaseSettings settings(CurrentDatabase());
    // Without the right to change the settings, User Security is the only page that could appear,
    // and it turns a proxy away. The dialog is then not opened at all.
    if (!settings.MayChange() && !CheckNotProxy())
        return;
    if (!ReserveTableIfAllowed(user) || !ReserveTableIfAllowed(settings))
        return;

    OXDatabaseSettingDlg(parent, user, settings).Execute();
    // The user's name and options show in the status bar and the menus, and need not be stored to have changed there.
    emit Shell::Instance().DatabaseChanged();
}

OXDatabaseSettingDlg::OXDatabaseSettingDlg(QWidget* parent, UserRecord& user, DatabaseSettings& settings)
    : PagedSetupDialog(help::DatabaseSecurity, parent, "Database Options")
    , m_user(user)
    , m_settings(settings)
{
    if (CurrentDatabase().IsNetwork())
        AddPage(CreateUserSecurityPage(user), "User Security", "entry/rights", help::UserSecurity);
    if (settings.MayChange()) {
        AddPage(CreateDatabaseSecurityPage(settings), "Database Security", "database", help::DatabaseSecurity);
        AddPage(CreateQuarterStartPage(settings), "Quarter Start", "setup/quarter", help::QuarterStartSetup);
    }
}

Result OXDatabaseSettingDlg::Save()
{
    // If the user record cannot be stored, the settings are not tried.
    KV_TRY(StoreTableIfAllowed(m_user));
    return StoreTableIfAllowed(m_settings);
}
