// A grid of the TeamBoard: columns side by side, in which the day runs downwards in quarter hours.
#pragma once

#include "viewkit/panes/OXViewPane.h"
#include "views/teamboard/TeamSelection.h"

#include <QFont>
#include <QTimer>

#include <optional>

class OXOpentimeView;
class ScrollTip;

/// Its boxes are the rows of the base pane. It holds no entries: it draws the view's busy time, and the view keeps the
/// hour at the top for both grids. A subclass says what the boxes show, and how they scroll sideways.
class OXOpentimePane : public OXViewPane {
    Q_OBJECT

public:
    /// The margin on either side of a bar.
    static constexpr int BarInset = 8;

    /// The hour labels and the vertical scroll bar, of which two grids side by side need only one set.
    void SetHoursShown(bool shown) { m_hoursShown = shown; }
    /// The boxes in sight, and those of them that are not cut off; at least 1.
    int BoxCount() const;
    int WholeBoxCount() const;
    /// At least 1.
    int VisibleHourRows() const;

    QRect HeaderRect(int box) const;
    QRect CellRect(int box, int slice) const;
    /// Only the height counts. Nothing above the first cell; SlicesPerDay below midnight.
    std::optional<int> SliceAtPoint(QPoint point) const;
    /// The one cell under the point, if it stands for a time.
    std::optional<TeamSelection> CellAtPoint(QPoint point) const;

    void Scroll(ScrollStep step) override;
    void ScrollToPosition(int position) override;

protected:
    struct Header {
        QString text;
        bool pressed = false;
        bool bold = false;
    };
    /// A slice without busy time has a bar without width.
    struct Bar {
        int width = 0;
        QColor colour;
    };
    using Bars = std::array<Bar, SlicesPerDay>;

    OXOpentimePane(OXOpentimeView& view, int paneId, int columnCharacters, QWidget* parent);

    OXOpentimeView& Board() const { return m_view; }
    int FullBarWidth() const { return ColumnWidth() - 2 * BarInset; }

    /// Nothing for a box beyond the last attendee.
    virtual std::optional<TeamColumn> ColumnOf(int box) const = 0;
    // These are asked only of a box that has a column.
    virtual Header HeaderOf(int box) const = 0;
    virtual Bars BarsOf(int box) const = 0;
    virtual void PressHeader(int box) = 0;
    virtual bool TakesClicks(int /*box*/) const { return true; }

    /// Up is to the left.
    virtual void ScrollColumns(ScrollStep step) = 0;
    virtual void ScrollColumnsTo(int position) = 0;
    /// Gives the horizontal bar its range, and returns where its thumb belongs.
    virtual int SetUpColumnBar(QScrollBar& bar) const = 0;
    virtual QString ColumnTipText(int position) const = 0;
    /// The second press of Home or of End in a row.
    virtual void JumpToEnd(ScrollStep end) { ScrollColumns(end); }

private:
    /// The left button is down on a cell.
    struct Drag {
        int box = 0;
        int anchor = 0;
        bool zooms = false;
        QPoint pointer;
    };

    /// The widths that the list font gives the columns and the hour labels.
    struct FontWidths {
        QFont font;
        int column = 0;
        int label = 0;
    };

    /// Measured again only when the list font has changed: the grid's geometry asks for them over and over.
    const FontWidths& Widths() const;
    int ColumnWidth() const { return Widths().column; }
    int LabelWidth() const { return m_hoursShown ? Widths().label : 0; }
    int SliceHeight() const;
    int HeaderHeight() const;
    int TopSlice() const;
    int SliceTop(int slice) const;
    /// What the hour labels and the scroll bars leave.
    QRect GridRect() const;

    bool ListsEntries() const override { return false; }
    QRect LayoutChildren() override;
    int GetRowCount() const override { return BoxCount(); }
    QRect GetRowRect(int box) const override;
    QRect GetFirstItemRect(const QRect& row) const override { return row; }

    void Paint(QPainter& painter) override;
    void PaintHourLabels(QPainter& painter) const;
    void PaintSelection(QPainter& painter, int box) const;
    void PaintGrid(QPainter& painter) const;
    void PaintBars(QPainter& painter, int box) const;
    void DrawBoxHeader(QPainter& painter, int box) const;

    bool EvKeyDown(const QKeyEvent& event) override;
    void FocusBox(int box) { SetFocusPlace({box, 0}); }
    void StepFocus(ScrollStep step);
    void MoveFocusToBox(int box, ScrollStep end);
    void ZoomFocusBox();
    void RunColumnBarAction(int action);

    QCursor CursorAt(QPoint point) const override;
    bool IsOverBar(int box, QPoint point) const;
    void ExtendSelection();
    void EndDrag();
    void AutoScroll();
    int WheelStep() const override { return 1; }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* /*event*/) override {}
    void wheelEvent(QWheelEvent* event) override;

    OXOpentimeView& m_view;
    int m_columnCharacters;
    bool m_hoursShown = true;
    mutable std::optional<FontWidths> m_widths;
    ScrollTip* m_tip;
    std::optional<Drag> m_drag;
    QTimer m_autoScroll;
};
