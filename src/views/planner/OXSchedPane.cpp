/*
 * Shows a day as lines of equal time slices, scrolls and paints them, and turns a drag over free
 * lines into a new entry. While there are slices, LoadItems rebuilds m_slices, and the row
 * queries, the hatching and the marks for items out of sight all answer from it; without slices
 * they fall back to the plain list. A drag lives in m_range from the press to EndRangeDrag, and a
 * timer scrolls while the pointer is above or below the list. Times are minutes since midnight,
 * and 1440 is the line that closes the day.
 */
#include "views/planner/OXSchedPane.h"

#include "engine/settings/OXInitFile.h"
#include "shell/Services.h"
#include "ui/Theme.h"
#include "viewkit/panes/PaneHost.h"
#include "views/planner/TimeColumn.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr char TimeSliceKey[] = "TimeSlice";
/// From the coarsest to the finest.
constexpr std::array TimeSlices{OXSchedPane::NoSlices, 60, 30, 20, 15, 10};
constexpr int DefaultTimeSlice = 30;
constexpr std::chrono::milliseconds ScrollInterval{50};
constexpr int BusyBarWidth = 3;

// A line without a key lies below midnight and is not a free slice.
bool IsFreeSlice(const OXEntryLoc& item)
{
    return item.key && item.key->id == NoEntry;
}

/// Nothing can begin on the line that closes the day.
std::optional<int> BeginMinuteOf(const OXEntryLoc& item)
{
    if (!item.key || item.key->date.Minute() >= MinutesPerDay)
        return std::nullopt;
    return item.key->date.Minute();
}

} // namespace

OXSchedPane::OXSchedPane(PaneHost& host, int paneId, QWidget* parent)
    : OXViewPane(host, paneId, parent)
    , m_timeSlice(DefaultTimeSlice)
{
    m_scrollTimer.setInterval(ScrollInterval);
    connect(&m_scrollTimer, &QTimer::timeout, this, &OXSchedPane::ScrollDraggedRange);
    connect(this, &OXViewPane::Filled, this, &OXSchedPane::FocusStartLine);
}

// The slices

void OXSchedPane::SetTimeSlice(int minutes)
{
    // A length that is not in the table, such as 45 from the settings, leaves the current one.
    // ChangeTimeResolution relies on finding m_timeSlice in that table.
    if (std::ranges::count(TimeSlices, minutes) > 0)
        m_timeSlice = minutes;
}

void OXSchedPane::ChangeTimeResolution(Command command)
{
    const int step = command == Command::MoreTimeResolution ? 1 : -1;
    // From 30, at index 2, more resolution leads to 20 and less to 60. At either end of the table
    // the index falls outside and nothing changes.
    const auto next = std::ranges::find(TimeSlices, m_timeSlice) - TimeSlices.begin() + step;
    if (next < 0 || next >= std::ssize(TimeSlices))
        return;
    m_timeSlice = TimeSlices[next];
    ResetAndReload();
}

void OXSchedPane::LoadPaneSettings(OXInitFile& settings)
{
    SetTimeSlice(settings.ReadShort(TimeSliceKey).value_or(m_timeSlice));
}

void OXSchedPane::SavePaneSettings(OXInitFile& settings) const
{
    settings.WriteShort(TimeSliceKey, m_timeSlice);
}

OXKey OXSchedPane::KeyOfSlice(int minute) const
{
    // With 30-minute slices, 9:50 is minute 590 and gives 590 - 20 = 570, which is 9:30. Without
    // slices the minute is taken as it is, which also avoids dividing by zero.
    return OXKey::Before(Host().ViewDate().WithMinute(HasSlices() ? minute - minute % m_timeSlice : minute));
}

OXKey OXSchedPane::StartKeyAt(int minute)
{
    if (!HasSlices())
        return KeyOfSlice(minute);
    // Midnight has a line of its own, and items only add lines.
    const int latest = MinutesPerDay - (PageSize() - 1) * m_timeSlice;
    // With 20 lines of 30 minutes the latest start is 1440 - 19 * 30 = 870. Asked for 18:00, the
    // page begins at 14:30 and the focus goes to 18:00. If the page is longer than the day,
    // `latest` is negative and the page begins at 0:00.
    const OXKey start = KeyOfSlice(std::clamp(minute, 0, std::max(latest, 0)));
    m_startLine = KeyOfSlice(std::clamp(minute, 0, MinutesPerDay));
    return start;
}

void OXSchedPane::FocusStartLine()
{
    // The line is taken out as it is used, so that later fills leave the focus alone.
    if (const std::optional<OXKey> line = std::exchange(m_startLine, std::nullopt))
        FocusLine(*line);
}

void OXSchedPane::FocusLine(const OXKey& key)
{
    if (Rows().empty())
        return;
    const std::vector<OXEntryLoc>& lines = Rows().front().items;
    for (int index = 0; index < std::ssize(lines); ++index) {
        // Lines without a key and lines only partly in sight are passed over. If none fits, the
        // focus stays where it was.
        if (lines[index].key && !(*lines[index].key < key) && !lines[index].partial)
            return SetFocusPlace({0, index});
    }
}

std::optional<int> OXSchedPane::MinuteAtPoint(QPoint point) const
{
    // A point among the hours counts as the line beside it.
    if (TimeColumnRect().contains(point))
        point.setX(TimeColumnRect().right() + 1);
    const std::optional<ItemPlace> place = ItemAtPoint(point);
    return place ? BeginMinuteOf(*ItemAt(*place)) : std::nullopt;
}

bool OXSchedPane::HasItemsAbove() const
{
    // HasSlices comes first, because m_slices is not renewed while the pane is a plain list and
    // may still hold an earlier day.
    return HasSlices() && TopKey() && m_slices.HasItemBefore(*TopKey());
}

bool OXSchedPane::HasItemsBelow() const
{
    return HasSlices() && BottomKey() && m_slices.HasItemAfter(*BottomKey());
}

std::optional<OXKey> OXSchedPane::SeekRow(const OXKey& key, Direction direction) const
{
    return HasSlices() ? m_slices.Seek(key, direction) : OXViewPane::SeekRow(key, direction);
}

std::optional<OXKey> OXSchedPane::NextRow(const OXKey& key, Direction direction) const
{
    return HasSlices() ? m_slices.Next(key, direction) : OXViewPane::NextRow(key, direction);
}

void OXSchedPane::LoadItems(std::vector<OXCellLoc>& rows, OXOutputEntry& output)
{
    // The slices are renewed before the base class loads, since SeekRow, NextRow and LoadItem read
    // them.
    if (HasSlices())
        m_slices = DaySlices(Collector(), Host().ViewDate(), m_timeSlice);
    OXViewPane::LoadItems(rows, output);
}

void OXSchedPane::LoadItem(OXEntryLoc& item, const OXKey& key, OXOutputEntry& output)
{
    OXViewPane::LoadItem(item, key, output);
    // A hatched line is one in which no item begins but one goes on. With 30-minute slices, an
    // item from 9:00 to 10:00 hatches the line of 9:30.
    item.hatched = IsFreeSlice(item) && m_slices.IsBusy(key.date.Minute());
}

// Layout and painting

QRect OXSchedPane::TimeColumnRect() const
{
    QRect column = ListRect();
    // Without slices the column has no width, so the rows are not moved aside and no point lies in
    // it.
    column.setWidth(HasSlices() ? TimeColumn::Width(Host().ListFont()) : 0);
    return column;
}

QRect OXSchedPane::GetFirstItemRect(const QRect& row) const
{
    return OXViewPane::GetFirstItemRect(row.adjusted(TimeColumnRect().width(), 0, 0, 0));
}

void OXSchedPane::Paint(QPainter& painter)
{
    OXViewPane::Paint(painter);
    if (!HasSlices() || Rows().empty())
        return;

    const TimeColumn column(painter, TimeColumnRect(), Host().ListFont());
    column.PaintHours(Rows().front().items, m_timeSlice, LinesPerEntry(), Host().GetBackgroundColor());
    if (HasItemsAbove())
        column.PaintMoreMark(Qt::TopEdge);
    if (HasItemsBelow())
        column.PaintMoreMark(Qt::BottomEdge);
}

void OXSchedPane::PaintItemPaper(QPainter& painter, const OXEntryLoc& item)
{
    const bool busy = HasSlices() && (item.HasEntry() || item.hatched);
    // The dragged range goes before the busy colour, so that busy slices within it show as chosen
    // too.
    if (IsInDraggedRange(item))
        painter.fillRect(item.rect, Theme::PaleBlue());
    else if (busy)
        painter.fillRect(item.rect, Theme::PaleAmber());
    OXViewPane::PaintItemPaper(painter, item);

    // The bar of a slice that an item runs into joins the bar above it.
    if (busy) {
        // A hatched item at top 40 and 20 high gets a bar from 39 to 59. QRect::bottom is the last
        // row of pixels, hence the 1 that is added to the height.
        const int top = item.rect.top() - (item.hatched ? 1 : 0);
        painter.fillRect(item.rect.left(), top, BusyBarWidth, item.rect.bottom() + 1 - top, Theme::Amber);
    }
}

int OXSchedPane::EmptyLinesAtEnd() const
{
    if (!HasSlices() || Rows().empty())
        return 0;
    const auto isEmpty = [](const OXEntryLoc& line) { return !line.key && !line.partial; };
    return static_cast<int>(std::ranges::count_if(Rows().front().items, isEmpty));
}

void OXSchedPane::resizeEvent(QResizeEvent* event)
{
    OXViewPane::resizeEvent(event);
    // A page that grows shows more of the evening rather than nothing after midnight, and the focus stays on its line.
    if (const int emptyLines = EmptyLinesAtEnd(); emptyLines > 0) {
        // The key is copied first, because stepping up changes which lines are in sight.
        const std::optional<OXKey> focus = FocusItem() ? FocusItem()->key : std::nullopt;
        StepUp(emptyLines);
        if (focus)
            FocusLine(*focus);
    }
}

// Adding entries

bool OXSchedPane::EvKeyDown(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        SelectFocus();
    return OXViewPane::EvKeyDown(event);
}

void OXSchedPane::AddEntryAtFocus()
{
    if (!HasSlices())
        OXViewPane::AddEntryAtFocus();
    else if (const std::optional<int> minute = FocusItem() ? BeginMinuteOf(*FocusItem()) : std::nullopt)
        Host().AddEntry(PaneId(), minute, std::nullopt);
}

bool OXSchedPane::IsInDraggedRange(const OXEntryLoc& item) const
{
    // A press that has not left its line marks nothing.
    if (!m_range || m_range->start == m_range->end || !item.key)
        return false;
    const auto [first, last] = std::minmax(m_range->start, m_range->end);
    return item.key->date.Minute() >= first && item.key->date.Minute() <= last;
}

void OXSchedPane::mousePressEvent(QMouseEvent* event)
{
    // A drag that is still open ends here, so that its range and timer do not carry over into the
    // new press.
    EndRangeDrag();
    OXViewPane::mousePressEvent(event);

    const std::optional<ItemPlace> place = ItemAtPoint(event->pos());
    // Only a free slice starts a range. A press on an item or in link mode is left to the base
    // class.
    if (event->button() == Qt::LeftButton && place && IsFreeSlice(*ItemAt(*place)) && !LinkMode::Get()) {
        const int minute = ItemAt(*place)->key->date.Minute();
        m_range = {minute, minute};
    }
}

void OXSchedPane::mouseMoveEvent(QMouseEvent* event)
{
    // An alarm that came up meanwhile may have taken the button's release.
    if (m_range && !event->buttons().testFlag(Qt::LeftButton))
        EndRangeDrag();
    if (m_range)
        DragRangeTo(event->pos());
    else
        OXViewPane::mouseMoveEvent(event);
}

void OXSchedPane::DragRangeTo(QPoint point)
{
    const QRect list = ListRect();
    // Beside the list the range shrinks to its first line, so a release there adds nothing. This
    // goes before the check for scrolling, so a point that is both beside and above does not
    // scroll.
    const bool beside = point.x() < list.left() || point.x() > list.right();
    if (!beside && !list.contains(point)) {
        m_scrollStep = point.y() < list.top() ? ScrollStep::LineUp : ScrollStep::LineDown;
        if (!m_scrollTimer.isActive())
            m_scrollTimer.start();
        return;
    }

    m_scrollTimer.stop();
    // Where nothing can begin, as on the closing line or below it, the range reaches to midnight.
    m_range->end = beside ? m_range->start : MinuteAtPoint(point).value_or(MinutesPerDay);
    update();
}

void OXSchedPane::ScrollDraggedRange()
{
    const bool up = m_scrollStep == ScrollStep::LineUp;
    // Scrolling down stops when no rows are left below.
    if (up || HasRowsBelow())
        Scroll(m_scrollStep);
    // The pointer is outside the list, so the range follows the line at the edge instead.
    if (const std::optional<OXKey> edge = up ? TopKey() : BottomKey())
        m_range->end = edge->date.Minute();
    update();
}

std::optional<OXSchedPane::DraggedRange> OXSchedPane::EndRangeDrag()
{
    m_scrollTimer.stop();
    update();
    return std::exchange(m_range, std::nullopt);
}

void OXSchedPane::mouseReleaseEvent(QMouseEvent* event)
{
    const std::optional<DraggedRange> range = EndRangeDrag();
    if (!range) {
        OXViewPane::mouseReleaseEvent(event);
    } else if (range->start != range->end) {
        // A drag upwards gives the same range as one downwards. The last line counts in full: from
        // the line of 9:00 to that of 10:00, with 30-minute slices, the entry runs from 540 to
        // 630, which is 10:30. A range that reached midnight is cut at 1440.
        const auto [first, last] = std::minmax(range->start, range->end);
        Host().AddEntry(PaneId(), first, std::min(last + m_timeSlice, MinutesPerDay));
    }
}
