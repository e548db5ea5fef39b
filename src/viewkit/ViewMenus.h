// The changes that the active view makes to the main menus, kept so that they can all be taken back.
#pragma once

#include "shell/Command.h"

#include <QString>

#include <set>
#include <vector>

class ViewMenus {
public:
    /// Appends the items to the View menu, and Save Settings after them.
    void SetViewItems(std::vector<Command> items);
    void SetText(Command command, const QString& text);
    /// Also lights the command's buttons.
    void Check(Command command, bool checked = true);
    /// Shows an item that the menus hide for other views.
    void Reveal(Command command);

    void Restore();

private:
    std::set<Command> m_renamed;
    std::set<Command> m_checked;
    std::set<Command> m_revealed;
};

namespace text {
inline constexpr char FindDateItem[] = "&Find Date...";
} // namespace text
