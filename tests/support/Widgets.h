// Finding controls by their object names, and using them as a person would.
#pragma once

#include "support/TestEnvironment.h"

#include <QWidget>

#include <stdexcept>

/// The control of that name inside `parent`; a visible one if there are several. Ends the test when there is none.
template <typename Control = QWidget>
Control& Find(const QWidget& parent, const QString& name = {})
{
    const QList<Control*> found = parent.findChildren<Control*>(name);
    if (found.isEmpty())
        throw std::runtime_error("No such control: " + name.toStdString());
    const auto visible = std::ranges::find_if(found, &Control::isVisible);
    return visible != found.end() ? **visible : *found.first();
}

/// Shows the window and makes it the active one, so that focus and shortcuts work in it.
void Activate(QWidget& window);

/// Clicks the button, which must be enabled and visible.
void Click(QWidget& parent, const QString& name);
/// Replaces the text of an edit or editable combo box by typing.
void Type(QWidget& parent, const QString& name, const QString& text);
/// Makes the item with that text the current one of a combo box or list.
void Choose(QWidget& parent, const QString& name, const QString& itemText);
/// Both move the mouse with its left button down. The points are the widget's, and may lie outside it.
void MoveHeldMouse(QWidget& widget, QPoint to);
void DragMouse(QWidget& widget, QPoint from, QPoint to);
/// What an edit, combo box, label or button shows.
QString TextOf(const QWidget& parent, const QString& name);

/// The heading of the topic in the open help viewer, which it then closes. Empty when no viewer is open.
QString CloseHelpAndTakeHeading();

/// Saves the window's picture as <name>.png in $KELVANE_PICTURES, when that is set.
void SavePicture(QWidget& window, const QString& name);
