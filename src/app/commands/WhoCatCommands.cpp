#include "app/commands/WhoCatCommands.h"

#include "shell/Shell.h"
#include "whocat/access/OXProxyLoginDlg.h"
#include "whocat/search/OXFindEntries.h"
#include "whocat/setup/WhocatSetupDialog.h"

namespace {

void CmTimeScan()
{
    if (IsPlanner(ActiveViewType()))
        OXFindEntries(MainWindow(), *ActiveView()).Execute();
}

void CmProxy()
{
    if (!ToggleProxySession(MainWindow()))
        return;
    Selection().Clear();
    if (ViewHost::Get()->CloseAllViews())
        ViewHost::Get()->OpenStartupViews();
    else
        RefreshViews(true);
}

} // namespace

WhoCatCommands::WhoCatCommands()
{
    CommandTable& commands = Commands();
    commands.Bind(Command::TimeScan, CmTimeScan);
    commands.Bind(Command::Proxy, CmProxy);
    commands.Bind(Command::SetupAssignees, [] { RunWhoCatSetup(MainWindow(), WhoCatFamily::Assignees); });
    commands.Bind(Command::SetupCategories, [] { RunWhoCatSetup(MainWindow(), WhoCatFamily::Categories); });
}
