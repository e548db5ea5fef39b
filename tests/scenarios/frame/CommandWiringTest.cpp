#include "shell/CommandInfo.h"
#include "support/app/AppTest.h"

#include <QAction>

#include <set>

namespace {

using enum Command;

/// The frame leaves these to the focused window, or they only open a submenu.
const std::set<Command> NotTheFramesOwn = {Cut, Paste, Replace, ImportEntries, ChangeType};

/// By number. A command that the program leaves out, such as the Daily Pop-Up without tips, is hidden.
std::vector<int> UnboundCommands()
{
    std::vector<int> unbound;
    for (const CommandInfo& info : AllCommands()) {
        const bool offered = Commands().Action(info.command)->isVisible();
        if (offered && !NotTheFramesOwn.contains(info.command) && !Commands().IsBound(info.command))
            unbound.push_back(static_cast<int>(info.command));
    }
    return unbound;
}

class CommandWiring : public AppTest {};

TEST_F(CommandWiring, EveryCommandOfTheMenusRibbonsAndKeysHasItsWork)
{
    EXPECT_THAT(UnboundCommands(), testing::IsEmpty()) << "on a single-user database";

    const QString office = CreateDatabase("office", DatabaseKind::Network);
    script.ExpectDialog("Database Login", [](QDialog& dialog) {
        Choose(dialog, "userName", "Supervisor");
        Type(dialog, "password", SupervisorPassword);
        Click(dialog, "ok");
    });
    ASSERT_OK(App().OpenDatabase(office));
    EXPECT_THAT(UnboundCommands(), testing::IsEmpty()) << "on a network database";
}

} // namespace
