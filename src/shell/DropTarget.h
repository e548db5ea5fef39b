// Dragging an entry: the windows that can take it, and the search for the one under the mouse.
#pragma once

#include "os/Result.h"
#include "shell/ShownEntry.h"

#include <QPoint>

class QWidget;

/// What a drop would do, which chooses the cursor.
enum class DropEffect { Refused, Move, Copy, Finish, Command, Reorder };

struct EntryDrag {
    QPoint screenPoint;
    ShownEntry entry;
    /// The pane in which the drag began.
    QWidget* source = nullptr;
    /// Whether the user may change the entry; without that, only a copy of it can be dropped.
    bool mayChange = false;
};

/// A widget that takes entries derives from this as well: a view, the calendar, the main ribbon.
class DropTarget {
public:
    virtual ~DropTarget() = default;

    /// Asked at each move of the mouse over the widget or its children.
    virtual DropEffect CanDrop(const EntryDrag& drag) = 0;
    /// The pane reports any failure but Result::Cancelled, and then refreshes the views.
    virtual Result DropEntry(const EntryDrag& drag) = 0;
    /// The drag has left the widget or has ended.
    virtual void DragLeft() {}
};

/// The innermost drop target under the mouse, which is still to be asked CanDrop. Null when there is none, when this
/// entry may not be dragged, or when the user may not change the database.
DropTarget* FindDropTarget(const EntryDrag& drag);
