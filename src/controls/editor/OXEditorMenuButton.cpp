/*
 * Drops the editor's corner menu on a left press and leaves other mouse buttons to the base class.
 */
#include "controls/editor/OXEditorMenuButton.h"

#include "controls/editor/OXTextEditor.h"

#include <QMouseEvent>

OXEditorMenuButton::OXEditorMenuButton(OXTextEditor& editor)
    : OXSmartButton("editor/menu", "Show the text menu (Alt+M)")
    , m_editor(editor)
{
    setObjectName("editorMenuButton");
    SetHelpContext(this, help::NoteEditor);
}

void OXEditorMenuButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        OXSmartButton::mousePressEvent(event);
        return;
    }
    // The base class does not get the left press; the menu takes the place of a click.
    event->accept();
    m_editor.ShowCornerMenu();
}
