// The parts that the controls of a KVDragNDropDialog play in a drag, and what they hand to each other.
#pragma once

#include "os/Result.h"

#include <QCursor>

#include <memory>

/// What is being dragged. A dialog derives from it to carry more.
struct KVDialogDragNDropData {
    virtual ~KVDialogDragNDropData() = default;

    /// The source's own number for it.
    int itemId = 0;
    /// Whether dropping it outside every target takes it away from its source. The cursor then says so.
    bool removable = false;
};

enum class DragOutcome { Dropped, NoTarget, DropFailed, Cancelled };

/// A control derives from this as well to have things dragged out of it.
class KVDragNDropChildSource {
public:
    virtual ~KVDragNDropChildSource() = default;

    /// Null when there is nothing to drag at that point.
    virtual std::unique_ptr<KVDialogDragNDropData> BeginDrag(QPoint screenPoint) = 0;
    virtual void EndDrag(const KVDialogDragNDropData&, DragOutcome) {}
};

/// A control derives from this as well to have things dropped on it.
class KVDragNDropChildTarget {
public:
    virtual ~KVDragNDropChildTarget() = default;

    /// The cursor to show, or nothing when the data may not be dropped at that point.
    virtual std::optional<QCursor> CanAccept(const KVDialogDragNDropData& data, QPoint screenPoint) = 0;
    virtual Result Drop(const KVDialogDragNDropData& data, QPoint screenPoint) = 0;
};
