/*
 * Applies the active view's changes to the shared menus and commands, and notes each command it
 * touched in a set for that kind of change, which Restore then works through.
 */
#include "viewkit/ViewMenus.h"

#include "shell/CommandTable.h"
#include "shell/MainMenus.h"

#include <QAction>

void ViewMenus::SetViewItems(std::vector<Command> items)
{
    items.insert(items.end(), {Command::Separator, Command::SaveViewSettings});
    Menus().SetViewItems(items);
}

void ViewMenus::SetText(Command command, const QString& text)
{
    Commands().SetText(command, text);
    m_renamed.insert(command);
}

void ViewMenus::Check(Command command, bool checked)
{
    CheckCommandItem(command, checked);
    m_checked.insert(command);
}

void ViewMenus::Reveal(Command command)
{
    Commands().Action(command)->setVisible(true);
    m_revealed.insert(command);
}

void ViewMenus::Restore()
{
    Menus().SetViewItems({});
    // std::exchange empties each set as it is read, so a second Restore resets no command again. A
    // command changed several times is reset once.
    for (const Command command : std::exchange(m_renamed, {}))
        Commands().ResetText(command);
    for (const Command command : std::exchange(m_checked, {}))
        CheckCommandItem(command, false);
    for (const Command command : std::exchange(m_revealed, {}))
        Commands().Action(command)->setVisible(false);
}
