// The menus of the main window, and the ways in which views and the note editor add to them.
#pragma once

#include "shell/Command.h"

#include <QList>

#include <map>
#include <memory>
#include <vector>

class CommandTable;
class QAction;
class QMenu;
class QMenuBar;

enum class MenuId {
    File,
    Edit,
    View,
    Search,
    Tools,
    Setup,
    Window,
    Help,
    Import,
    Translate,
    Rebuild,
    NewEntry,
    ChangeType,
    SpeedDial,
};

/// The note editor's own actions, which stand in the menus while it has the focus.
struct EditorMenuItems {
    QAction* cut = nullptr;
    QAction* copy = nullptr;
    QAction* paste = nullptr;
    QAction* find = nullptr;
    QAction* replace = nullptr;
    /// Appended to the Edit menu after a separator.
    QList<QAction*> more;
};

class MainMenus {
public:
    explicit MainMenus(CommandTable& commands);
    ~MainMenus();

    /// The submenus also drop from the ribbon's menu buttons.
    QMenu* Menu(MenuId id) const;
    void AddTo(QMenuBar& bar) const;

    /// Replaces the active view's items at the end of the View menu. The list may hold Command::Separator.
    void SetViewItems(const std::vector<Command>& items);

    void ShowEditorItems(const EditorMenuItems& items);
    void HideEditorItems();

private:
    QMenu* Create(MenuId id, const QString& title, const QString& statusHelp, const std::vector<Command>& items = {});
    QMenu* CreateSubmenu(MenuId id, Command command, const std::vector<Command>& items);
    QList<QAction*> Append(QMenu* menu, const std::vector<Command>& items);
    void CreateFileMenu();
    void CreateEditMenu();
    void CreateToolsMenu();

    CommandTable& m_commands;
    std::map<MenuId, std::unique_ptr<QMenu>> m_menus;
    QList<QAction*> m_viewItems;
    /// What the Edit and Search menus hold without the editor.
    std::map<MenuId, QList<QAction*>> m_plainItems;
    QAction* m_editorSeparator = nullptr;
};

/// The running program's menus.
MainMenus& Menus();

/// "&1 text", for a list of things that the user named: an ampersand in the text is shown as such.
QString NumberedMenuText(qsizetype number, QString text);
