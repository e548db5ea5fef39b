// The month grid: a pane whose rows are day boxes, and whose items are the lines in them.
#pragma once

#include "viewkit/panes/OXViewPane.h"
#include "views/monthly/MonthLayout.h"

class OXMonthlyView;

class OXMonthlyPane : public OXViewPane {
    Q_OBJECT

public:
    OXMonthlyPane(OXMonthlyView& view, int paneId, QWidget* parent);

    /// Reads the days of the view's grid, and puts the focus on the view's date.
    void ShowGrid();
    const MonthLayout& Layout() const { return m_layout; }
    /// Nothing outside the boxes, and in a box beyond the years that the organizer covers.
    std::optional<int> DayCellAt(QPoint point) const;

    /// A line is a week, and a page a month.
    void Scroll(ScrollStep step) override;
    void ScrollToPosition(int position) override;
    /// The entries of the view's month, wherever the grid stands.
    void SelectAll() override;

protected:
    QRect LayoutChildren() override;
    int GetRowCount() const override;
    QRect GetRowRect(int cell) const override;
    QRect GetFirstItemRect(const QRect& box) const override;
    void LoadItems(std::vector<OXCellLoc>& boxes, OXOutputEntry& output) override;
    void Paint(QPainter& painter) override;

    bool EvKeyDown(const QKeyEvent& event) override;
    bool SelectsRanges() const override { return false; }
    QCursor CursorAt(QPoint point) const override;
    int WheelStep() const override { return 1; }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    const MonthGrid& Grid() const;
    void CollectGridDays();
    /// Reads the records of every line of the layout at once.
    void ReadAheadEntries(OXOutputEntry& output) const;
    int StripHeight() const;
    QRect StripOf(const QRect& box) const;
    QRect BarRect(const MonthBar& bar) const;

    void PaintWeekdays(QPainter& painter);
    void PaintDayBoxes(QPainter& painter);
    void PaintBars(QPainter& painter);
    void PaintLines(QPainter& painter, int cell);

    /// The focus goes to the last entry on or above that line.
    void FocusDate(PackedDateTime day, int line);
    void MoveToDay(PackedDateTime day);
    void MoveByDays(int days, int line);
    void MoveUp(bool wholeBox);
    void MoveDown(bool wholeBox);
    bool IsOnZoomStrip(QPoint point) const;

    OXMonthlyView& m_view;
    MonthLayout m_layout;
    /// The left button went down on the strip of a box, and is still held.
    bool m_choosingZoom = false;
    /// The box whose strip is under the mouse meanwhile.
    std::optional<int> m_pressedCell;
};
