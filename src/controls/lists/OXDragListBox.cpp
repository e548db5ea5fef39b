/*
 * Reorders the list while the mouse moves, instead of using Qt's drag and drop. A press on an item
 * stores m_downPoint, moves then carry the current item to the row under the mouse, and the
 * release ends the drag.
 */
#include "controls/lists/OXDragListBox.h"

#include <QKeyEvent>

namespace {

constexpr int JitterPixels = 2;

} // namespace

void OXDragListBox::MoveItemTo(int row)
{
    const int from = currentRow();
    // Callers may pass a row outside the list, as Ctrl+Up on the first item does with -1.
    if (from < 0 || row < 0 || row >= count() || row == from)
        return;
    // The item is taken out before it is inserted, so row is its final place: moving B from 1 to 3
    // in A B C D gives A C D B.
    insertItem(row, takeItem(from));
    setCurrentRow(row);
}

void OXDragListBox::keyPressEvent(QKeyEvent* event)
{
    const bool vertical = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    if (vertical && event->modifiers().testFlag(Qt::ControlModifier))
        MoveItemTo(currentRow() + (event->key() == Qt::Key_Up ? -1 : 1));
    else
        QListWidget::keyPressEvent(event);
}

void OXDragListBox::mousePressEvent(QMouseEvent* event)
{
    QListWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && itemAt(event->pos()))
        m_downPoint = event->pos();
}

void OXDragListBox::mouseMoveEvent(QMouseEvent* event)
{
    // During a drag the base class must not see the move, or it would change the selection itself.
    if (!m_downPoint) {
        QListWidget::mouseMoveEvent(event);
        return;
    }
    if ((event->pos() - *m_downPoint).manhattanLength() > JitterPixels)
        viewport()->setCursor(Qt::SizeVerCursor);
    MoveItemTo(RowNearest(event->pos()));
}

void OXDragListBox::mouseReleaseEvent(QMouseEvent* event)
{
    m_downPoint.reset();
    viewport()->unsetCursor();
    QListWidget::mouseReleaseEvent(event);
}

int OXDragListBox::RowNearest(QPoint point) const
{
    // Beyond the edges the item goes one row at a time, and the list scrolls with it.
    const int y = std::clamp(point.y(), 0, viewport()->height() - 1);
    // Testing at x 0 makes the sideways position of the mouse irrelevant.
    const QModelIndex index = indexAt({0, y});
    if (!index.isValid())
        return count() - 1;
    // In a view 100 pixels high, a mouse at 120 is tested at 99; if row 7 is there, the answer is
    // 8.
    const int beyond = point.y() < y ? -1 : point.y() > y ? 1 : 0;
    return std::clamp(index.row() + beyond, 0, count() - 1);
}
