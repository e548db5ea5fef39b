// The month grid's layout, filling and painting.
#include "views/monthly/OXMonthlyPane.h"

#include "engine/query/OXEntryCollector.h"
#include "os/Clock.h"
#include "ui/Theme.h"
#include "viewkit/render/OXOutputEntry.h"
#include "views/monthly/MonthPainting.h"
#include "views/monthly/OXMonthlyView.h"

#include <QPainter>

namespace {

constexpr int StripPadding = 1;
constexpr int HeaderPadding = 6;
constexpr int RuleWidth = 1;
constexpr int LineMargin = 2;

} // namespace

OXMonthlyPane::OXMonthlyPane(OXMonthlyView& view, int paneId, QWidget* parent)
    : OXViewPane(view, paneId, parent)
    , m_view(view)
{
    SetHeaderShown(false);
    SetLinesPerEntry(1);
    SetVerticalPad(0);
    // The grid belongs to the view, which must therefore have it ready before it creates this
    // pane.
    CollectGridDays();
}

const MonthGrid& OXMonthlyPane::Grid() const
{
    return m_view.Grid();
}

void OXMonthlyPane::CollectGridDays()
{
    Collector().SetRange(Grid().FirstDay(), Grid().LastDay());
}

void OXMonthlyPane::ShowGrid()
{
    // The range has to be set before the refresh, because LoadItems() lays out the month from the
    // collector, whose range must take in the whole grid.
    CollectGridDays();
    RefreshWindow();
    FocusDate(m_view.ViewDate(), 0);
}

void OXMonthlyPane::SelectAll()
{
    const PackedDateTime day = m_view.ViewDate();
    // Narrows the range for the base class, so that days of the neighbouring months in the grid
    // are not selected, and widens it again afterwards.
    Collector().SetRange(day.StartOfMonth(), day.EndOfMonth());
    OXViewPane::SelectAll();
    CollectGridDays();
}

// Layout

int OXMonthlyPane::StripHeight() const
{
    return QFontMetrics(m_view.HeaderFont()).height() + StripPadding;
}

QRect OXMonthlyPane::StripOf(const QRect& box) const
{
    return {box.left(), box.top(), box.width() - RuleWidth, StripHeight()};
}

QRect OXMonthlyPane::LayoutChildren()
{
    // Leaves a pixel on the left for the grid's outer edge, and room above for the weekday names.
    return OXViewPane::LayoutChildren().adjusted(RuleWidth, StripHeight() + HeaderPadding, 0, 0);
}

int OXMonthlyPane::GetRowCount() const
{
    return Grid().CellCount();
}

QRect OXMonthlyPane::GetRowRect(int cell) const
{
    const QRect area = ListRect();
    const int columns = Grid().Columns();
    // Multiplies before dividing, so that leftover pixels are spread out and neighbours share
    // their corners without gaps. With 702 pixels for 7 columns, columns 3 and 6, counted from 0,
    // are 101 wide and the others 100.
    const auto corner = [&](int column, int row) {
        return area.topLeft() + QPoint(area.width() * column / columns, area.height() * row / MonthGrid::Rows);
    };
    const int column = cell % columns;
    const int row = cell / columns;
    // QRect takes its second corner as inside the rectangle, so one pixel is taken off to keep
    // clear of the next box.
    return {corner(column, row), corner(column + 1, row + 1) - QPoint(1, 1)};
}

QRect OXMonthlyPane::GetFirstItemRect(const QRect& box) const
{
    const QRect strip = StripOf(box);
    return {strip.left() + LineMargin, strip.bottom() + 1, strip.width() - 2 * LineMargin, LineHeight() - RuleWidth};
}

QRect OXMonthlyPane::BarRect(const MonthBar& bar) const
{
    // Joins the same line in the bar's first and last cell. Both exist, since bars are placed only
    // on lines that fit whole into the boxes.
    return ItemAt(bar.start)->rect | ItemAt({bar.LastCell(), bar.start.item})->rect;
}

std::optional<int> OXMonthlyPane::DayCellAt(QPoint point) const
{
    const std::optional<int> cell = RowAtPoint(point);
    // Boxes whose date is not valid count as no day at all.
    return cell && Grid().DateOfCell(*cell).IsValid() ? cell : std::nullopt;
}

// Filling

void OXMonthlyPane::LoadItems(std::vector<OXCellLoc>& boxes, OXOutputEntry& output)
{
    // Rows differ by a pixel in height, and the first is never the taller one.
    const auto wholeLines = std::ranges::count(boxes.front().items, false, &OXEntryLoc::partial);
    m_layout = LayOutMonth(Grid(), Collector(), static_cast<int>(wholeLines));
    ReadAheadEntries(output);

    // In a place, row is the number of the cell and item the line within it, which is how the
    // boxes are indexed.
    for (const auto& [place, key] : m_layout.lines) {
        OXEntryLoc& item = boxes[place.row].items[place.item];
        // A bar's text is written on its first line, across all its days. Each line keeps its own place for clicks.
        if (const MonthBar* bar = m_layout.BarAt(place)) {
            const QRect ownRect = item.rect;
            LayoutItem(item, BarRect(*bar));
            item.rect = ownRect;
            // Without text boxes, the later days of a bar do not write its text again.
            if (place != bar->start)
                item.boxes.clear();
        }
        LoadItem(item, key, output);
    }
}

void OXMonthlyPane::ReadAheadEntries(OXOutputEntry& output) const
{
    std::vector<EntryId> ids;
    ids.reserve(m_layout.lines.size());
    // One id per line, so that LoadItem() finds its entries read already instead of fetching them
    // one by one.
    for (const MonthLayout::Line& line : m_layout.lines)
        ids.push_back(line.key.id);
    // Whatever this could not read, each line reads for itself.
    static_cast<void>(output.ReadAhead(ids));
}

// Painting

void OXMonthlyPane::Paint(QPainter& painter)
{
    // The weekday names and day boxes are written in whatever font the painter has, so it is set
    // first. The order matters from there on: bars cover the boxes' shading, and the texts come
    // last because the bars' fill would hide them.
    painter.setFont(m_view.HeaderFont());
    PaintWeekdays(painter);
    PaintDayBoxes(painter);
    PaintBars(painter);
    for (int cell = 0; cell < std::ssize(Rows()); ++cell)
        PaintLines(painter, cell);
}

void OXMonthlyPane::PaintWeekdays(QPainter& painter)
{
    for (int column = 0; column < Grid().Columns(); ++column) {
        const QRect box = GetRowRect(column);
        // Reaches from the top of the pane down to the first row of boxes.
        const QRect heading(box.left(), 0, box.width(), box.top());
        DrawWeekdayName(painter, heading, Grid().WeekdayOfColumn(column), m_view.GetBackgroundColor());
    }
    // The grid's own top and left edge.
    painter.fillRect(0, 0, ListRect().right(), RuleWidth, Theme::Border());
    // The boxes draw only their right and bottom rules, so these two sides would stay open.
    painter.fillRect(0, 0, RuleWidth, height(), Theme::Border());
}

void OXMonthlyPane::PaintDayBoxes(QPainter& painter)
{
    const PackedDateTime current = m_view.ViewDate();
    const PackedDateTime today = DateToday();
    for (int cell = 0; cell < std::ssize(Rows()); ++cell) {
        const QRect rect = Rows()[cell].rect;
        const PackedDateTime date = Grid().DateOfCell(cell);
        // Comparing months without the year is enough, as six weeks cannot hold the same month of
        // two years.
        DrawDayBox(painter, {.rect = rect,
                             .strip = StripOf(rect),
                             .date = date,
                             .inMonth = date.Month() == current.Month(),
                             .current = date == current,
                             .today = IsSameDay(date, today),
                             .pressed = cell == m_pressedCell,
                             .overflowing = m_layout.overflowing.contains(cell)});
    }
}

void OXMonthlyPane::PaintBars(QPainter& painter)
{
    for (const MonthBar& bar : m_layout.bars) {
        // The focus may be on any day of the bar and marks all of it. Covers() is tested first, so
        // FocusItem() is followed only when the focus is on this bar.
        const bool focused = bar.Covers(FocusPlace()) && IsFocusItem(*FocusItem());
        DrawBar(painter, BarRect(bar), bar, IsSelected(*ItemAt(bar.start)), focused);
    }
}

void OXMonthlyPane::PaintLines(QPainter& painter, int cell)
{
    // Stops at the end of the box or at the first line that is cut off, which the layout never
    // fills.
    for (ItemPlace place{cell, 0}; ItemAt(place) && !ItemAt(place)->partial; ++place.item) {
        // Lines in a bar get no focus mark of their own, since PaintBars() shows it in the outline
        // of the whole bar.
        if (!m_layout.BarAt(place))
            DrawFocus(painter, *ItemAt(place));
        ItemAt(place)->texts.Replay(painter);
    }
}
