#include "viewkit/panes/PaneDrag.h"

#include "os/Messages.h"
#include "shell/ViewList.h"
#include "ui/Icons.h"
#include "ui/WaitCursor.h"
#include "viewkit/panes/OXViewPane.h"

#include <QApplication>

PaneDrag::PaneDrag(OXViewPane& pane)
    : m_pane(pane)
{
}

void PaneDrag::Prepare(const OXEntryLoc& item, QPoint point)
{
    m_drag = EntryDrag{.screenPoint = point, .entry = item.entry, .source = &m_pane, .mayChange = item.mayChange};
    m_pressPoint = point;
    m_mayChange = item.mayChange;
}

void PaneDrag::Move(QPoint point)
{
    if (!m_drag)
        return;
    if (!m_dragging && !HasLeftPressSquare(point))
        return;

    m_dragging = true;
    m_drag->screenPoint = point;
    SetTarget(m_pane.DropTargetFor(*m_drag));
    m_effect = Target() ? Target()->CanDrop(*m_drag) : DropEffect::Refused;
    // A copy leaves the entry as it is, and a target that reorders asks the engine, which says why it refuses.
    const bool changesEntry = m_effect != DropEffect::Copy && m_effect != DropEffect::Reorder;
    if (!m_mayChange && changesEntry)
        m_effect = DropEffect::Refused;
}

/// The square reaches the drag distance to either side of the press, its left and top edges included and its right
/// and bottom ones not, so that a shaky click moves nothing.
bool PaneDrag::HasLeftPressSquare(QPoint point) const
{
    const int reach = QApplication::startDragDistance();
    const QRect square(m_pressPoint - QPoint(reach, reach), QSize(2 * reach, 2 * reach));
    return !square.contains(point);
}

void PaneDrag::Drop(QPoint point)
{
    if (m_dragging)
        Move(point);
    if (m_effect == DropEffect::Refused) {
        Cancel();
        return;
    }

    const EntryDrag drag = *m_drag;
    const QPointer<QObject> target = std::exchange(m_target, nullptr);
    Cancel();

    // From here on no member is touched: the drop may close the window that the drag began in.
    const Result result = dynamic_cast<DropTarget&>(*target).DropEntry(drag);
    if (target)
        dynamic_cast<DropTarget&>(*target).DragLeft();
    if (result != Result::Ok && result != Result::Cancelled)
        ReportError(result);
}

void PaneDrag::Cancel()
{
    SetTarget(nullptr);
    m_drag.reset();
    m_dragging = false;
    m_effect = DropEffect::Refused;
}

QCursor PaneDrag::DragCursor() const
{
    switch (m_effect) {
    case DropEffect::Move:
        return Cursor("drop-move");
    case DropEffect::Copy:
        return Cursor("drop-add");
    case DropEffect::Finish:
        return Cursor("drop-finish");
    case DropEffect::Command:
        return Cursor("drop-button");
    case DropEffect::Reorder:
        return Qt::SizeVerCursor;
    case DropEffect::Refused:
        break;
    }
    return Cursor("no-drop");
}

DropTarget* PaneDrag::Target() const
{
    return dynamic_cast<DropTarget*>(m_target.data());
}

void PaneDrag::SetTarget(DropTarget* target)
{
    if (Target() && Target() != target)
        Target()->DragLeft();
    m_target = dynamic_cast<QObject*>(target);
}
