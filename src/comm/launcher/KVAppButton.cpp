/*
 * Tells a click from a drag: moving far enough with the button held turns the press into a drag,
 * and the release then reports the drop point in place of a click.
 */
#include "comm/launcher/KVAppButton.h"

#include "drivers/Programs.h"
#include "ui/Icons.h"

#include <QMouseEvent>

namespace {
constexpr int DragDistance = 5;
}

KVAppButton::KVAppButton(const QString& commandLine)
{
    const QIcon icon = ProgramIcon(commandLine);
    setIcon(icon.isNull() ? Icon("unknown-program") : icon);
    setIconSize({LargeIconSize, LargeIconSize});
    setToolTip(ProgramTitle(commandLine));
    setAccessibleName(toolTip());
}

void KVAppButton::mousePressEvent(QMouseEvent* event)
{
    m_pressPoint = event->pos();
    QToolButton::mousePressEvent(event);
}

void KVAppButton::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint moved = event->pos() - m_pressPoint;
    // The larger of the two distances counts, so 5 pixels still make a click and 6 start a drag.
    if (isDown() && std::max(std::abs(moved.x()), std::abs(moved.y())) > DragDistance) {
        m_dragging = true;
        // A button that is not down emits no click on release.
        setDown(false);
        setCursor(Cursor("move-item"));
    }
}

void KVAppButton::mouseReleaseEvent(QMouseEvent* event)
{
    QToolButton::mouseReleaseEvent(event);
    if (std::exchange(m_dragging, false)) {
        unsetCursor();
        emit Dropped(mapToGlobal(event->pos()));
    }
}
