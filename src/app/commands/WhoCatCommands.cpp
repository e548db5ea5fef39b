#include "app/commands/WhoCatCommands.h"

#include "engine/OXDatabase.h"
#include "shell/Shell.h"
#include "whocat/access/OXProxyLoginDlg.h"
#include "whocat/search/OXFindEntries.h"
#include "whocat/setup/WhocatSetupDialog.h"

#include <QApplication>

namespace {

void CmTimeScan()
{
    if (IsPlanner(ActiveViewType()))
        OXFindEntries(MainWindow(), *ActiveView()).Execute();
}

void ShowNewUsersViews()
{
    Selection().Clear();
    // Views that stay open show what the new user may see as soon as the feed finds the change of user.
    if (ViewHost::Require().CloseAllViews())
        ViewHost::Require().OpenStartupViews();
    else
        Changes().Follow();
}

void CmProxy()
{
    if (ToggleProxySession(MainWindow()))
        ShowNewUsersViews();
}

/// The engine already refuses everything to a session whose grant was taken back; this brings the user home.
void EndRevokedProxySession()
{
    if (CurrentDatabase().IsOpen() && !QApplication::activeModalWidget() && EndRevokedProxy())
        ShowNewUsersViews();
}

} // namespace

WhoCatCommands::WhoCatCommands()
{
    CommandTable& commands = Commands();
    commands.Bind(Command::TimeScan, CmTimeScan);
    commands.Bind(Command::Proxy, CmProxy);
    QObject::connect(&Shell::Instance(), &Shell::Tick, &Shell::Instance(), EndRevokedProxySession);
    commands.Bind(Command::SetupAssignees, [] { RunWhoCatSetup(MainWindow(), WhoCatFamily::Assignees); });
    commands.Bind(Command::SetupCategories, [] { RunWhoCatSetup(MainWindow(), WhoCatFamily::Categories); });
}
