// The notebook's list, in which dragging a note gives it another place.
#pragma once

#include "viewkit/panes/OXViewPane.h"

#include <QTimer>

class OXViewWindowSupport;

/// All points are the widget's.
class OXNotesPane final : public OXViewPane {
public:
    OXNotesPane(OXViewWindowSupport& view, int paneId, QWidget* parent);

    /// What `note` must follow to take the place of the line at that point, as OXDatabase::MoveNote wants it.
    /// Nothing where there is no line, and on the note's own.
    std::optional<EntryId> NoteBeforeDrop(EntryId note, QPoint point) const;

    /// Keeps scrolling for as long as the last point given lies above or below the pane.
    void ScrollToward(QPoint point);
    void StopScrolling() { m_scrollTimer.stop(); }

    /// Always the notebook: its notes are not dragged to other windows.
    DropTarget* DropTargetFor(const EntryDrag&) override { return &m_view; }

private:
    DropTarget& m_view;
    QTimer m_scrollTimer;
    ScrollStep m_scrollStep = ScrollStep::LineDown;
};
