// The grid's answers to scroll bars, keyboard and mouse.
#include "ui/Icons.h"
#include "viewkit/panes/OXScrollBar.h"
#include "viewkit/panes/ScrollTip.h"
#include "views/teamboard/OXOpentimePane.h"
#include "views/teamboard/OXOpentimeView.h"

#include <QKeyEvent>

namespace {

constexpr int TipDistance = 4;

} // namespace

// Scrolling

void OXOpentimePane::Scroll(ScrollStep step)
{
    // The sum may lie outside the day; the board's SetTopHour limits it.
    ScrollToPosition(m_view.TopHour() + ScrollDistance(step, VisibleHourRows(), HoursPerDay));
}

void OXOpentimePane::ScrollToPosition(int position)
{
    m_view.SetTopHour(position);
}

// Qt reports an action after the slider position has moved but before the value has followed, so
// the two can be compared here. The bar's own idea of the new position counts only while the thumb
// is dragged. Otherwise the action becomes a step of the columns, and the bar is set from the grid
// afterwards.
void OXOpentimePane::RunColumnBarAction(int action)
{
    QScrollBar& bar = HorizontalScrollBar();
    const int position = bar.sliderPosition();
    if (const std::optional<ScrollStep> step = ScrollStepOf(action)) {
        ScrollColumns(*step);
    } else if (bar.isSliderDown()) {
        ScrollColumnsTo(position);
        m_tip->ShowText(ColumnTipText(position));
        m_tip->move((width() - m_tip->width()) / 2, bar.y() - m_tip->height() - TipDistance);
        // Leaves without setting the bar, or the thumb would jump away from the pointer.
        return;
    } else if (position != bar.value()) { // The wheel.
        // The difference gives just the direction: one turn moves the columns one step, however
        // far the slider went.
        ScrollColumns(position < bar.value() ? ScrollStep::LineUp : ScrollStep::LineDown);
    }
    // Replaces the position that Qt would otherwise take over as the value once this handler
    // returns.
    bar.setSliderPosition(SetUpColumnBar(bar));
}

void OXOpentimePane::wheelEvent(QWheelEvent* event)
{
    // A movement that is mainly sideways goes to the horizontal bar and returns through
    // RunColumnBarAction; a tie counts as vertical.
    if (std::abs(event->angleDelta().x()) <= std::abs(event->angleDelta().y()))
        OXViewPane::wheelEvent(event);
    else if (HorizontalScrollBar().isEnabled())
        HorizontalScrollBar().event(event);
}

// Keyboard

bool OXOpentimePane::EvKeyDown(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_PageUp:
        Scroll(ScrollStep::PageUp);
        break;
    case Qt::Key_PageDown:
        Scroll(ScrollStep::PageDown);
        break;
    case Qt::Key_Left:
        ScrollColumns(ScrollStep::LineUp);
        break;
    case Qt::Key_Right:
        ScrollColumns(ScrollStep::LineDown);
        break;
    case Qt::Key_Up:
        StepFocus(ScrollStep::LineUp);
        break;
    case Qt::Key_Down:
        StepFocus(ScrollStep::LineDown);
        break;
    case Qt::Key_Home:
        MoveFocusToBox(0, ScrollStep::Top);
        break;
    case Qt::Key_End:
        MoveFocusToBox(WholeBoxCount() - 1, ScrollStep::Bottom);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        ZoomFocusBox();
        break;
    case Qt::Key_Space:
        // The focus can stand on a box without a column, which has no header to press.
        if (ColumnOf(FocusPlace().row))
            PressHeader(FocusPlace().row);
        break;
    default:
        return false;
    }
    return true;
}

/// Up and Down walk through the boxes, and scroll the hours at either end.
void OXOpentimePane::StepFocus(ScrollStep step)
{
    const int box = FocusPlace().row + (step == ScrollStep::LineUp ? -1 : 1);
    // With 5 whole boxes, Down on box 4 would lead to box 5, so the hours scroll and the focus
    // stays.
    if (box >= 0 && box < WholeBoxCount())
        FocusBox(box);
    else
        Scroll(step);
}

void OXOpentimePane::MoveFocusToBox(int box, ScrollStep end)
{
    // The first press moves the focus within the boxes in sight; a second one also scrolls the
    // columns to that end.
    if (IsSecondPress())
        JumpToEnd(end);
    FocusBox(box);
}

void OXOpentimePane::ZoomFocusBox()
{
    const int box = FocusPlace().row;
    if (const std::optional<TeamColumn> column = ColumnOf(box))
        m_view.ShowBrowseView(*column, m_view.TopHour(), mapToGlobal(CellRect(box, TopSlice()).center()));
}

// Mouse

bool OXOpentimePane::IsOverBar(int box, QPoint point) const
{
    const int x = point.x() - GetRowRect(box).left() - BarInset;
    // The point must lie in a cell, as both callers make sure with CellAtPoint: the slice is
    // dereferenced and used as an index, and below midnight there is no bar to look up.
    return x >= 0 && x < BarsOf(box)[*SliceAtPoint(point)].width;
}

QCursor OXOpentimePane::CursorAt(QPoint point) const
{
    if (!CellAtPoint(point) || !TakesClicks(*RowAtPoint(point)))
        return Qt::ArrowCursor;
    return Cursor(IsOverBar(*RowAtPoint(point), point) ? "zoom" : "drop-add");
}

void OXOpentimePane::mousePressEvent(QMouseEvent* event)
{
    // Pressing another button during a drag therefore cancels it, and the selection goes too.
    EndDrag();
    if (event->button() != Qt::LeftButton)
        return;
    m_view.SetActivePane(this);
    const QPoint point = event->pos();
    const std::optional<int> box = RowAtPoint(point);
    if (!box)
        return;
    FocusBox(*box);
    // A press on a header acts at once. One on a cell merely starts a drag, which remembers
    // whether it began on a bar: then it will zoom, otherwise it will add an entry.
    if (ColumnOf(*box) && HeaderRect(*box).contains(point))
        PressHeader(*box);
    else if (CellAtPoint(point) && TakesClicks(*box))
        m_drag = {.box = *box, .anchor = *SliceAtPoint(point), .zooms = IsOverBar(*box, point), .pointer = point};
}

void OXOpentimePane::mouseMoveEvent(QMouseEvent* event)
{
    // A dialog that came up meanwhile may have taken the button's release.
    if (!event->buttons().testFlag(Qt::LeftButton))
        EndDrag();
    if (!m_drag) {
        setCursor(CursorAt(event->pos()));
        return;
    }
    m_drag->pointer = event->pos();
    ExtendSelection();
    // The timer runs while the pointer is outside the pane. It is not started again when active,
    // since that would put off its next step with each movement.
    if (rect().contains(event->pos()))
        m_autoScroll.stop();
    else if (!m_autoScroll.isActive())
        m_autoScroll.start();
}

/// The slice under the pointer is not yet part of the selection, whichever way the user drags.
void OXOpentimePane::ExtendSelection()
{
    const QRect box = GetRowRect(m_drag->box);
    const std::optional<TeamColumn> column = ColumnOf(m_drag->box);
    // Leaving the column sideways clears the selection but keeps the drag, so coming back restores
    // it.
    if (!column || m_drag->pointer.x() < box.left() || m_drag->pointer.x() > box.right()) {
        m_view.SelectTime(std::nullopt);
        return;
    }

    // In the header the slice counts as the one above the first in sight, so an upward drag
    // reaches the top cell. From anchor 36, slice 39 selects 36 up to 39, slice 33 selects 34 up
    // to 37, and slice 36 selects nothing.
    const int slice = SliceAtPoint(m_drag->pointer).value_or(TopSlice() - 1);
    SliceRange slices{m_drag->anchor, slice};
    if (m_drag->zooms) {
        // A zooming drag marks the whole hour under the pointer: slice 38 gives 36 up to 40. The
        // clamp keeps a pointer below midnight in the last hour.
        const int hour = std::clamp(slice, TopSlice(), SlicesPerDay - 1) / SlicesPerHour;
        slices = {hour * SlicesPerHour, (hour + 1) * SlicesPerHour};
    } else if (slice < m_drag->anchor) {
        slices = {slice + 1, m_drag->anchor + 1};
    }
    m_view.SelectTime(TeamSelection{*column, slices});
}

/// The columns stay put while the pointer is above or below, or the selection would slide to another day or person.
void OXOpentimePane::AutoScroll()
{
    // The drag exists whenever the timer fires, because EndDrag stops the timer before dropping
    // it.
    const QPoint pointer = m_drag->pointer;
    if (pointer.x() < 0 || pointer.x() >= width())
        ScrollColumns(pointer.x() < 0 ? ScrollStep::LineUp : ScrollStep::LineDown);
    else if (pointer.y() < 0)
        Scroll(ScrollStep::LineUp);
    else if (m_view.TopHour() + VisibleHourRows() < HoursPerDay)
        Scroll(ScrollStep::LineDown);
    // The pointer has not moved, but another slice may lie under it now.
    ExtendSelection();
}

void OXOpentimePane::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_drag)
        return;
    m_drag->pointer = event->pos();
    ExtendSelection();
    // Copied before EndDrag, which clears the board's selection. The drag has to be over before a
    // window or dialog opens, or later mouse movements would go on extending it.
    const std::optional<TeamSelection> selection = m_view.SelectedTime();
    const bool zooms = m_drag->zooms;
    EndDrag();

    if (selection && zooms)
        m_view.ShowBrowseView(selection->column, selection->slices.begin / SlicesPerHour, mapToGlobal(event->pos()));
    else if (selection)
        m_view.AddFromSelection(*selection);
}

void OXOpentimePane::EndDrag()
{
    m_autoScroll.stop();
    // Clears the selection only if there was a drag. Mouse movements without a button also come
    // through here and must not notify the panes each time.
    if (std::exchange(m_drag, std::nullopt))
        m_view.SelectTime(std::nullopt);
}
