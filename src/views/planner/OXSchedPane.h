// One day's schedule in slices of time, with the hours down its left side.
#pragma once

#include "viewkit/panes/OXViewPane.h"
#include "views/planner/DaySlices.h"

#include <QTimer>

/// It shows the host's ViewDate, which the host also gives to the pane's collector, and needs an OXSchedScrollBar.
/// Opening a free slice, or dragging over several, calls the host's AddEntry with the minutes.
/// Without slices it is a plain list.
class OXSchedPane : public OXViewPane {
    Q_OBJECT

public:
    static constexpr int NoSlices = 0;

    OXSchedPane(PaneHost& host, int paneId, QWidget* parent);

    /// In minutes.
    int TimeSlice() const { return m_timeSlice; }
    bool HasSlices() const { return m_timeSlice != NoSlices; }
    /// Ignores anything but 10, 15, 20, 30, 60 and NoSlices.
    void SetTimeSlice(int minutes);
    /// Carries out MoreTimeResolution or LessTimeResolution, and starts the list again.
    void ChangeTimeResolution(Command command);

    /// Where the slice begins in which that minute lies.
    OXKey KeyOfSlice(int minute) const;
    /// The same, but no later than the slice from which a page of free slices would still end at midnight. The focus
    /// goes to the slice of that minute once the page is filled.
    OXKey StartKeyAt(int minute);
    /// The time of the line at that point, if something can begin then.
    std::optional<int> MinuteAtPoint(QPoint point) const;
    /// Whether there are items before and after the hours in sight.
    bool HasItemsAbove() const;
    bool HasItemsBelow() const;

    void LoadPaneSettings(OXInitFile& settings) override;
    void SavePaneSettings(OXInitFile& settings) const override;

protected:
    QRect GetFirstItemRect(const QRect& row) const override;
    std::optional<OXKey> SeekRow(const OXKey& key, Direction direction) const override;
    std::optional<OXKey> NextRow(const OXKey& key, Direction direction) const override;
    void LoadItems(std::vector<OXCellLoc>& rows, OXOutputEntry& output) override;
    void LoadItem(OXEntryLoc& item, const OXKey& key, OXOutputEntry& output) override;

    void Paint(QPainter& painter) override;
    void PaintItemPaper(QPainter& painter, const OXEntryLoc& item) override;

    bool EvKeyDown(const QKeyEvent& event) override;
    void AddEntryAtFocus() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    /// The minutes of the line on which a drag began, and of the one that it has reached.
    struct DraggedRange {
        int start;
        int end;
    };

    QRect TimeColumnRect() const;
    /// The lines in sight below midnight, which close the day.
    int EmptyLinesAtEnd() const;
    /// Puts the focus on the first line in sight at or after the key, if there is one.
    void FocusLine(const OXKey& key);
    void FocusStartLine();
    bool IsInDraggedRange(const OXEntryLoc& item) const;
    void DragRangeTo(QPoint point);
    void ScrollDraggedRange();
    std::optional<DraggedRange> EndRangeDrag();

    int m_timeSlice;
    DaySlices m_slices;
    std::optional<DraggedRange> m_range;
    /// Where the focus goes when the page that is being filled begins earlier than the time asked for.
    std::optional<OXKey> m_startLine;
    QTimer m_scrollTimer;
    ScrollStep m_scrollStep = ScrollStep::LineDown;
};
