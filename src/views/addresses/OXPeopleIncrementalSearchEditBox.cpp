/*
 * Splits the keyboard between a line edit, the active pane and the menus. Keys first pass through
 * event(), which keeps menu shortcuts from the line edit; what arrives as a key press goes either
 * to the pane or into the text. The text itself is acted on elsewhere, through the signals of
 * QLineEdit.
 */
#include "views/addresses/OXPeopleIncrementalSearchEditBox.h"

#include "shell/OXSelectionMgr.h"
#include "viewkit/panes/OXViewPane.h"
#include "viewkit/panes/PaneHost.h"

#include <QKeyEvent>

namespace {
constexpr int MaxLength = 99;
constexpr int WidthInCharacters = 20;
constexpr int LeastWidthInCharacters = 8;
} // namespace

OXPeopleIncrementalSearchEditBox::OXPeopleIncrementalSearchEditBox(PaneHost& view)
    : m_view(view)
{
    setObjectName("typeAhead");
    setMaxLength(MaxLength);
}

void OXPeopleIncrementalSearchEditBox::SetPrompt(const QString& prompt)
{
    setText({});
    setPlaceholderText(prompt);
    setAccessibleName(prompt);
    // An empty prompt is the sign that there is nothing to type for.
    setReadOnly(prompt.isEmpty());
}

QSize OXPeopleIncrementalSearchEditBox::sizeHint() const
{
    return {WidthInCharacters * fontMetrics().averageCharWidth(), QLineEdit::sizeHint().height()};
}

QSize OXPeopleIncrementalSearchEditBox::minimumSizeHint() const
{
    return {LeastWidthInCharacters * fontMetrics().averageCharWidth(), QLineEdit::sizeHint().height()};
}

bool OXPeopleIncrementalSearchEditBox::event(QEvent* event)
{
    // Qt sends ShortcutOverride to ask whether the focused widget claims a key before shortcuts
    // are tried. QLineEdit would claim its editing keys, so it is not asked about those meant for
    // the menus.
    if (event->type() == QEvent::ShortcutOverride && LeavesToMenus(*static_cast<QKeyEvent*>(event)))
        return false;
    return QLineEdit::event(event);
}

/// A key for which the menus have no enabled command still comes back to the box.
bool OXPeopleIncrementalSearchEditBox::LeavesToMenus(const QKeyEvent& event) const
{
    // This has to precede the test for Ctrl, which would send Ctrl+C to the menus even with no
    // entry, or several, selected; then the box copies its own text.
    if (event.matches(QKeySequence::Copy))
        return Selection().Count() == 1;
    // Delete edits the text as long as there is some.
    if (event.key() == Qt::Key_Delete)
        return text().isEmpty();
    return event.modifiers().testFlag(Qt::ControlModifier);
}

void OXPeopleIncrementalSearchEditBox::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        setText({}); // Unlike clear(), this does not count as an edit, which would move the list.
        [[fallthrough]];
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F5:
        m_view.ActivePane()->HandleKey(*event);
        break;
    default:
        QLineEdit::keyPressEvent(event);
    }
}
