/*
 * Builds one set of actions for the context menu and another for the main window, and sends each
 * triggered action to the editor's Run. Both sets are registered in m_actions, so a single pass
 * enables or disables them together. Whether the clipboard holds text is cached by CheckClipboard
 * and merely read by UpdateFrameMenus, which can therefore run often at little cost.
 */
#include "controls/editor/EditorMenus.h"

#include "controls/editor/EditorTools.h"
#include "controls/editor/OXTextEditor.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

using enum EditorCommand;

EditorMenus::EditorMenus(OXTextEditor& editor)
    : QObject(&editor)
    , m_editor(editor)
    , m_contextMenu(new QMenu(&editor))
{
    m_contextMenu->setObjectName("editorMenu");
    m_contextMenu->addActions(Actions({Cut, Copy, Paste}, Place::ContextMenu));
    m_contextMenu->addSeparator();
    m_contextMenu->addActions(EditingActions(Place::ContextMenu));
    m_contextMenu->addSeparator();
    m_contextMenu->addActions(Actions({Find, Replace}, Place::ContextMenu));
    m_contextMenu->addSeparator();
    m_contextMenu->addActions(Actions({GrowShrink, Dial, SendMail, Browse, Calendar}, Place::ContextMenu));

    // These need actions of their own, since their texts may differ from those in the context
    // menu.
    m_frameItems = {.cut = Action(Cut, Place::Frame),
                    .copy = Action(Copy, Place::Frame),
                    .paste = Action(Paste, Place::Frame),
                    .find = Action(Find, Place::Frame),
                    .replace = Action(Replace, Place::Frame),
                    .more = EditingActions(Place::Frame)};

    // An editor without the focus skips the check; it catches up when its context menu is asked
    // for or its items are shown in the frame.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
        if (m_editor.hasFocus())
            CheckClipboard();
    });
}

QMenu* EditorMenus::ContextMenu()
{
    CheckClipboard();
    return m_contextMenu;
}

void EditorMenus::ShowInFrame()
{
    CheckClipboard();
    Menus().ShowEditorItems(m_frameItems);
}

void EditorMenus::CheckClipboard()
{
    m_clipboardHasText = ClipboardHasText();
    UpdateFrameMenus();
}

void EditorMenus::UpdateFrameMenus()
{
    // Covers the context menu's actions as well as the frame's.
    for (const auto& [command, action] : m_actions)
        action->setEnabled(IsEnabled(command));
    // Greys out the whole submenu in the frame. The constructor has put this entry in the map
    // through EditingActions; `at` would throw without it.
    m_insertMenus.at(Place::Frame)->menuAction()->setEnabled(!m_editor.RefusesChanges());
}

QAction* EditorMenus::Action(EditorCommand command, Place place)
{
    const EditorCommandInfo& info = InfoOf(command);
    // The command needs a menu text in InfoOf, as there is no other fallback when it has no frame
    // text.
    auto* action = new QAction(place == Place::Frame && info.frameText ? info.frameText : info.menuText, this);
    action->setStatusTip(info.statusHelp);
    connect(action, &QAction::triggered, this, [this, command] { m_editor.Run(command); });
    // A command can have an action in each place, hence a multimap; a plain map would drop the
    // second one, which would then never be enabled or disabled.
    m_actions.emplace(command, action);
    return action;
}

QList<QAction*> EditorMenus::Actions(std::initializer_list<EditorCommand> commands, Place place)
{
    QList<QAction*> actions;
    for (const EditorCommand command : commands)
        actions.append(Action(command, place));
    return actions;
}

QList<QAction*> EditorMenus::EditingActions(Place place)
{
    // Meant to run once for each place: another call would replace the submenu that
    // UpdateFrameMenus reaches through the map.
    QMenu* insert = m_insertMenus[place] = new QMenu("&Insert", &m_editor);
    insert->addActions(Actions({InsertDate, InsertTime, InsertIndent, InsertMergeCodes}, place));
    return {Action(TabsAndMargins, place), insert->menuAction(), Action(DeleteLine, place), Action(DeleteWord, place)};
}

bool EditorMenus::IsEnabled(EditorCommand command) const
{
    // TabsAndMargins is named apart, so that it is refused here whatever access its entry states.
    if (m_editor.RefusesChanges() && (InfoOf(command).access == EditorAccess::Changes || command == TabsAndMargins))
        return false;
    if (command == Cut || command == Copy)
        return m_editor.Document().Caret().HasSelection();
    return command != Paste || m_clipboardHasText;
}
