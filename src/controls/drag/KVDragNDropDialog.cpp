/*
 * Runs a drag on the mouse events of the registered source widgets, which it sees through an event
 * filter. A left press asks the source for a payload, and the drag lasts as long as m_payload is
 * held. Moves choose the cursor, and the release offers the payload to the targets. Release, Esc
 * and hiding the dialog all end in FinishDrag, which tells the source the outcome.
 */
#include "controls/drag/KVDragNDropDialog.h"

#include "controls/Placement.h"
#include "ui/Icons.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>

bool KVDragNDropDialog::Target::Contains(QPoint screenPoint) const
{
    return widget->isVisible() && widget->isEnabled() && ScreenRect(*widget).contains(screenPoint);
}

void KVDragNDropDialog::Watch(QWidget* widget, KVDragNDropChildSource* source)
{
    // A scroll area gets its mouse events through its viewport, so that is the widget to filter.
    if (auto* list = qobject_cast<QAbstractScrollArea*>(widget))
        widget = list->viewport();
    m_sources[widget] = source;
    widget->installEventFilter(this);
}

bool KVDragNDropDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The control that was pressed keeps getting the mouse events until the release, wherever the mouse goes.
    const auto source = m_sources.find(watched);
    const auto* mouse = dynamic_cast<const QMouseEvent*>(event);
    if (source == m_sources.end() || !mouse || !static_cast<QWidget*>(watched)->isEnabled())
        return OXDialog::eventFilter(watched, event);

    const QPoint screenPoint = mouse->globalPosition().toPoint();
    const bool leftButton = mouse->button() == Qt::LeftButton;
    // True only when a drag has begun; a press on nothing draggable still reaches the control.
    if (!IsDragging())
        return leftButton && mouse->isBeginEvent() && EvLButtonDown(*source->second, screenPoint);

    if (event->type() == QEvent::MouseMove)
        EvMouseMove(screenPoint);
    else if (leftButton && event->type() == QEvent::MouseButtonRelease)
        EvLButtonUp(screenPoint);
    // Swallows the other mouse events too, so that the source does not act on them during the
    // drag.
    return true;
}

bool KVDragNDropDialog::EvLButtonDown(KVDragNDropChildSource& source, QPoint screenPoint)
{
    m_dragSource = &source;
    m_payload = source.BeginDrag(screenPoint);
    return IsDragging();
}

void KVDragNDropDialog::EvMouseMove(QPoint screenPoint)
{
    const QCursor cursor = CursorAt(screenPoint);
    // The first move sets the override cursor and later ones change it, so there is just one to
    // take back.
    if (m_cursor)
        QGuiApplication::changeOverrideCursor(cursor);
    else
        m_cursor.emplace(cursor);
}

QCursor KVDragNDropDialog::CursorAt(QPoint screenPoint) const
{
    const auto target = std::ranges::find_if(m_targets, [&](const Target& each) { return each.Contains(screenPoint); });
    const bool overTarget = target != m_targets.end();
    if (overTarget) {
        if (const std::optional<QCursor> cursor = target->role->CanAccept(*m_payload, screenPoint))
            return *cursor;
    }
    // Comes before the forbidden cursor, because a release where the target refuses also ends as
    // NoTarget.
    if (m_payload->removable)
        return Cursor("field-remove");
    return overTarget ? QCursor(Qt::ForbiddenCursor) : Cursor("field-drag");
}

void KVDragNDropDialog::EvLButtonUp(QPoint screenPoint)
{
    m_cursor.reset();
    for (const Target& target : m_targets) {
        if (target.Contains(screenPoint) && target.role->CanAccept(*m_payload, screenPoint)) {
            const Result result = target.role->Drop(*m_payload, screenPoint);
            // A failed drop ends the search as well; no further target is tried.
            FinishDrag(result == Result::Ok ? DragOutcome::Dropped : DragOutcome::DropFailed);
            return;
        }
    }
    FinishDrag(DragOutcome::NoTarget);
}

void KVDragNDropDialog::FinishDrag(DragOutcome outcome)
{
    m_cursor.reset();
    // Moving the payload out first ends the drag before EndDrag runs, and makes a call without a
    // drag, as from hideEvent, do nothing.
    if (const std::unique_ptr<KVDialogDragNDropData> payload = std::move(m_payload))
        m_dragSource->EndDrag(*payload, outcome);
}

void KVDragNDropDialog::reject()
{
    if (IsDragging())
        FinishDrag(DragOutcome::Cancelled);
    else
        OXDialog::reject();
}

void KVDragNDropDialog::hideEvent(QHideEvent* event)
{
    FinishDrag(DragOutcome::Cancelled);
    OXDialog::hideEvent(event);
}
