// How the month grid answers the scroll bar, the keyboard and the mouse.
#include "os/Clock.h"
#include "shell/OXSelectionMgr.h"
#include "ui/Icons.h"
#include "views/monthly/OXMonthlyPane.h"
#include "views/monthly/OXMonthlyScrollBar.h"
#include "views/monthly/OXMonthlyView.h"

#include <QKeyEvent>

namespace {

// Higher than the number of any line in a box, so FocusDate() goes on to the box's last entry. The
// loop there ends when ItemAt() finds nothing, before its count could overflow.
constexpr int LastLine = std::numeric_limits<int>::max();

} // namespace

void OXMonthlyPane::Scroll(ScrollStep step)
{
    // Pages count from the first of the month, so the day in focus has no influence on the step:
    // from 31 March, a page down asks for 1 April.
    const PackedDateTime monthStart = m_view.ViewDate().StartOfMonth();
    switch (step) {
    case ScrollStep::LineUp:
        return m_view.ScrollWeeks(-1);
    case ScrollStep::LineDown:
        return m_view.ScrollWeeks(1);
    case ScrollStep::PageUp:
        return m_view.ShowDate(monthStart.AddMonths(-1));
    case ScrollStep::PageDown:
        return m_view.ShowDate(monthStart.AddMonths(1));
    case ScrollStep::Top:
        return;
    case ScrollStep::Bottom:
        return m_view.ShowDate(PackedDateTime::Latest());
    }
}

void OXMonthlyPane::ScrollToPosition(int position)
{
    m_view.ShowDate(OXMonthlyScrollBar::DateAtPosition(position));
}

// Keyboard

void OXMonthlyPane::FocusDate(PackedDateTime day, int line)
{
    // This comes first because it may scroll the grid. After it, CellOfDate() has a cell for the
    // day and can be dereferenced.
    m_view.SetCurrentDay(day);
    ItemPlace focus{*Grid().CellOfDate(day), 0};
    for (ItemPlace place = focus; ItemAt(place) && place.item <= line; ++place.item) {
        if (ItemAt(place)->HasEntry())
            focus = place;
    }
    SetFocusPlace(focus);
}

/// The grid stays as it is if it has the day.
void OXMonthlyPane::MoveToDay(PackedDateTime day)
{
    // A grid of five columns has no cell for some days, so the work day is looked up in place of
    // the day itself.
    const PackedDateTime workDay = Grid().ToWorkDayOfMonth(day);
    if (Grid().CellOfDate(workDay))
        FocusDate(workDay, 0);
    else
        m_view.ShowDate(workDay);
}

// Counts from the view's date, and does nothing if DateAdd() gives no date. The result then shifts
// on in the direction of travel, so that a step right from the last work day of a five-column week
// ends on a day that has a column.
void OXMonthlyPane::MoveByDays(int days, int line)
{
    if (const std::optional<PackedDateTime> day = DateAdd(m_view.ViewDate(), days, DateUnit::Day))
        FocusDate(Grid().ToWorkDay(*day, days < 0 ? Direction::Backward : Direction::Forward), line);
}

void OXMonthlyPane::MoveUp(bool wholeBox)
{
    const ItemPlace focus = FocusPlace();
    if (focus.item > 0 && !wholeBox)
        SetFocusPlace({focus.row, focus.item - 1});
    else
        MoveByDays(-DaysPerWeek, LastLine);
}

void OXMonthlyPane::MoveDown(bool wholeBox)
{
    // A bar keeps its line, so there may be empty lines above it.
    for (ItemPlace below{FocusPlace().row, FocusPlace().item + 1}; ItemAt(below) && !wholeBox; ++below.item) {
        if (ItemAt(below)->HasEntry())
            return SetFocusPlace(below);
    }
    MoveByDays(DaysPerWeek, 0);
}

bool OXMonthlyPane::EvKeyDown(const QKeyEvent& event)
{
    const bool control = event.modifiers().testFlag(Qt::ControlModifier);
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (control) {
            m_view.ShowBrowseWindow();
        } else {
            // A click on an empty part of a box sets the focus but clears the selection, so the
            // focus is selected again before it is opened.
            SelectFocus();
            OpenFocusItem();
        }
        return true;
    case Qt::Key_PageUp:
        Scroll(ScrollStep::PageUp);
        break;
    case Qt::Key_PageDown:
        Scroll(ScrollStep::PageDown);
        break;
    case Qt::Key_Home:
        MoveToDay(DateToday());
        break;
    case Qt::Key_End:
        MoveToDay(m_view.ViewDate().EndOfMonth());
        break;
    case Qt::Key_Left:
        MoveByDays(-1, FocusPlace().item);
        break;
    case Qt::Key_Right:
        MoveByDays(1, FocusPlace().item);
        break;
    case Qt::Key_Up:
        MoveUp(control);
        break;
    case Qt::Key_Down:
        MoveDown(control);
        break;
    default:
        return OXViewPane::EvKeyDown(event);
    }
    // The keys that move the focus all end here, so the selection follows it. Enter and the keys
    // left to the base class have returned before.
    SelectFocus();
    return true;
}

// Mouse

bool OXMonthlyPane::IsOnZoomStrip(QPoint point) const
{
    const std::optional<int> cell = DayCellAt(point);
    return cell && StripOf(Rows()[*cell].rect).contains(point);
}

QCursor OXMonthlyPane::CursorAt(QPoint point) const
{
    return IsOnZoomStrip(point) ? Cursor("zoom") : OXViewPane::CursorAt(point);
}

void OXMonthlyPane::mousePressEvent(QMouseEvent* event)
{
    const std::optional<int> cell = DayCellAt(event->pos());
    if (!cell || (event->button() != Qt::LeftButton && event->button() != Qt::RightButton))
        return;

    // The base class goes first, so that for a press beside the items the focus and the empty
    // selection set below are what remains.
    OXViewPane::mousePressEvent(event);
    m_view.SetCurrentDay(Grid().DateOfCell(*cell));
    if (!ItemAtPoint(event->pos())) {
        SetFocusPlace({*cell, 0});
        Selection().Clear();
    }
    m_choosingZoom = event->button() == Qt::LeftButton && IsOnZoomStrip(event->pos());
    m_pressedCell = m_choosingZoom ? cell : std::nullopt;
}

void OXMonthlyPane::mouseMoveEvent(QMouseEvent* event)
{
    OXViewPane::mouseMoveEvent(event);
    if (!m_choosingZoom)
        return;
    // The buttons are asked again, so a release that never reached the pane still ends the choice
    // at the next move.
    m_choosingZoom = event->buttons().testFlag(Qt::LeftButton);
    // The pressed box follows the mouse: there is none off the strips, and over the strip of
    // another box it is that one. The release zooms the box that is current by then.
    m_pressedCell = m_choosingZoom && IsOnZoomStrip(event->pos()) ? DayCellAt(event->pos()) : std::nullopt;
    update();
}

void OXMonthlyPane::mouseReleaseEvent(QMouseEvent* event)
{
    // The button is tested first, so that letting go of the right button leaves m_choosingZoom as
    // it is while the left one is still held.
    if (event->button() != Qt::LeftButton || !std::exchange(m_choosingZoom, false)) {
        OXViewPane::mouseReleaseEvent(event);
        return;
    }
    if (const std::optional<int> cell = std::exchange(m_pressedCell, std::nullopt)) {
        // The zoom window opens on the view's date, so the box's day must become that date first.
        FocusDate(Grid().DateOfCell(*cell), 0);
        m_view.ShowBrowseWindow();
    }
}

void OXMonthlyPane::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (const std::optional<int> cell = DayCellAt(event->pos())) {
        // Set before the base class acts, since AddEntry() takes its day from the view's date.
        m_view.SetCurrentDay(Grid().DateOfCell(*cell));
        OXViewPane::mouseDoubleClickEvent(event);
    }
}
