/*
 * Keeps one QAction for each command, together with its handler and the flags that decide how it
 * looks. Changes to handler or flags go through ShowState(), which derives the action's state from
 * them. Menu, shortcut and Post() all end in Run(), so a disabled command does not run by any of
 * these ways.
 */
#include "shell/CommandTable.h"

#include "shell/CommandInfo.h"

#include <QAction>

CommandTable::CommandTable()
{
    for (const CommandInfo& info : AllCommands()) {
        auto* action = new QAction(info.menuText, this);
        action->setData(static_cast<int>(info.command));
        action->setStatusTip(info.statusHelp);
        action->setToolTip(info.statusHelp);
        if (*info.keys)
            action->setShortcuts(QKeySequence::listFromString(info.keys));
        connect(action, &QAction::triggered, this, [this, command = info.command] { Run(command); });
        // There is no handler yet, so the action starts disabled until Bind() supplies one.
        ShowState(m_items[info.command] = Item{action, info.menuText});
    }
}

QAction* CommandTable::Action(Command command) const
{
    return m_items.at(command).action;
}

// Turns a number, such as the one stored in an action's data, back into a command. Numbers without
// an entry in the table give None.
Command CommandTable::FromNumber(int number) const
{
    const auto command = static_cast<Command>(number);
    return m_items.contains(command) ? command : Command::None;
}

void CommandTable::Bind(Command command, Handler handler)
{
    Item& item = m_items.at(command);
    item.handler = std::move(handler);
    ShowState(item);
}

// Returns whether the handler was called, not whether it achieved anything.
bool CommandTable::Run(Command command)
{
    const Item& item = m_items.at(command);
    ShowState(item); // Takes back the check mark that Qt has just toggled.
    if (!IsEnabled(command))
        return false;
    const Handler handler = item.handler; // A copy, because it may rebind its own command.
    handler();
    return true;
}

// Runs the command once control is back in the event loop. Whether it is enabled is tested then,
// not now.
void CommandTable::Post(Command command)
{
    const auto run = [this, command] { Run(command); };
    QMetaObject::invokeMethod(this, run, Qt::QueuedConnection);
}

bool CommandTable::IsBound(Command command) const
{
    return bool(m_items.at(command).handler);
}

bool CommandTable::IsEnabled(Command command) const
{
    return Action(command)->isEnabled();
}

bool CommandTable::IsChecked(Command command) const
{
    return m_items.at(command).checked;
}

void CommandTable::SetEnabled(Command command, bool enabled)
{
    Item& item = m_items.at(command);
    item.enabled = enabled;
    ShowState(item);
}

// Kept apart from SetEnabled(), so that enabling a command cannot lift a missing permission, nor
// the reverse.
void CommandTable::SetPermitted(Command command, bool permitted)
{
    Item& item = m_items.at(command);
    item.permitted = permitted;
    ShowState(item);
}

void CommandTable::SetChecked(Command command, bool checked)
{
    Item& item = m_items.at(command);
    item.checked = checked;
    ShowState(item);
}

void CommandTable::SetText(Command command, const QString& menuText)
{
    // The table keeps the original text, to which ResetText() returns.
    Action(command)->setText(menuText);
}

void CommandTable::ResetText(Command command)
{
    SetText(command, m_items.at(command).menuText);
}

void CommandTable::ShowState(const Item& item)
{
    item.action->setEnabled(item.handler && item.enabled && item.permitted);
    // Qt checks only checkable actions, so the action must be checkable before the mark is set.
    // Checkability is taken away again last, once the mark is off, so that an unchecked command
    // looks like a plain menu item.
    if (item.checked)
        item.action->setCheckable(true);
    item.action->setChecked(item.checked);
    item.action->setCheckable(item.checked);
}

void EnableCommandItem(Command command, bool enabled)
{
    Commands().SetEnabled(command, enabled);
}

void CheckCommandItem(Command command, bool checked)
{
    Commands().SetChecked(command, checked);
}
