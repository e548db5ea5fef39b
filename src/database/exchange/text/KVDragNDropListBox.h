// One of the two lists of the text import, between which the names of fields are dragged.
#pragma once

#include "controls/drag/KVDragNDropChild.h"
#include "engine/record/FieldKind.h"

#include <QTreeWidget>

#include <functional>

/// The list does not change itself: its owner answers a drop by filling both lists again.
class KVDragNDropListBox : public QTreeWidget, public KVDragNDropChildSource, public KVDragNDropChildTarget {
public:
    struct Line {
        /// FieldKind::None for a line that has nothing to drag.
        FieldKind field;
        QStringList texts;
    };

    explicit KVDragNDropListBox(int columns);

    /// Keeps the scroll position and the current row.
    void SetLines(const std::vector<Line>& lines);
    /// Negative when there is none.
    int CurrentRow() const { return currentIndex().row(); }
    FieldKind FieldAt(int row) const;

    /// These two are asked about a field from the other list. The row is negative below the last line.
    std::function<bool(int row)> acceptsAt;
    std::function<void(FieldKind field, int row)> dropped;

private:
    std::unique_ptr<KVDialogDragNDropData> BeginDrag(QPoint screenPoint) override;
    std::optional<QCursor> CanAccept(const KVDialogDragNDropData& data, QPoint screenPoint) override;
    Result Drop(const KVDialogDragNDropData& data, QPoint screenPoint) override;

    int RowAt(QPoint screenPoint) const;
};
