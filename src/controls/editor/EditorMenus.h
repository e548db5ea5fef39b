// The note editor's context menu, and the items that it lends to the main window's menus while it has the focus.
#pragma once

#include "controls/editor/EditorCommand.h"
#include "shell/MainMenus.h"

#include <QObject>

#include <map>

class OXTextEditor;
class QAction;
class QMenu;

class EditorMenus : public QObject {
public:
    explicit EditorMenus(OXTextEditor& editor);

    /// With its items enabled as the editor's state allows.
    QMenu* ContextMenu();

    void ShowInFrame();
    /// Enables the items as the editor's state allows.
    void UpdateFrameMenus();

private:
    enum class Place { ContextMenu, Frame };

    QAction* Action(EditorCommand command, Place place);
    QList<QAction*> Actions(std::initializer_list<EditorCommand> commands, Place place);
    QList<QAction*> EditingActions(Place place);
    bool IsEnabled(EditorCommand command) const;
    /// Asking the clipboard may wait for another program, so it is not done for every key.
    void CheckClipboard();

    OXTextEditor& m_editor;
    std::multimap<EditorCommand, QAction*> m_actions;
    std::map<Place, QMenu*> m_insertMenus;
    QMenu* m_contextMenu;
    EditorMenuItems m_frameItems;
    bool m_clipboardHasText = false;
};
