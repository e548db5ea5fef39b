// Follows an entry that is dragged out of a pane, and drops it.
#pragma once

#include "shell/DropTarget.h"

#include <QCursor>
#include <QPointer>

#include <optional>

class OXViewPane;
struct OXEntryLoc;

/// All points are on the screen.
class PaneDrag {
public:
    explicit PaneDrag(OXViewPane& pane);

    /// The button went down on the item. The drag begins once the mouse has moved far enough.
    void Prepare(const OXEntryLoc& item, QPoint point);
    void Move(QPoint point);
    /// Reports a failure, and refreshes the views. The pane may be gone afterwards.
    void Drop(QPoint point);
    void Cancel();

    bool IsDragging() const { return m_dragging; }
    QCursor DragCursor() const;

private:
    bool HasLeftPressSquare(QPoint point) const;
    DropTarget* Target() const;
    void SetTarget(DropTarget* target);

    OXViewPane& m_pane;
    std::optional<EntryDrag> m_drag;
    QPoint m_pressPoint;
    bool m_mayChange = false;
    bool m_dragging = false;
    QPointer<QObject> m_target;
    DropEffect m_effect = DropEffect::Refused;
};
