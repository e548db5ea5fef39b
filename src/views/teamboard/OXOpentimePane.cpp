// The grid's construction, measures and painting.
#include "views/teamboard/OXOpentimePane.h"

#include "ui/KVPreferences.h"
#include "ui/Theme.h"
#include "viewkit/panes/OXScrollBar.h"
#include "viewkit/panes/ScrollTip.h"
#include "viewkit/render/Fonts.h"
#include "viewkit/render/TextMeasures.h"
#include "views/teamboard/OXOpentimeView.h"

#include <QPainter>

namespace {

// Roughly 13 steps a second while the pointer is held outside the pane.
constexpr std::chrono::milliseconds AutoScrollInterval{75};
constexpr int LinePadding = 4;
constexpr int TextMargin = 4;
// This and the next text are just measured, to find out how much room a date and an hour label
// need.
constexpr char WidestDate[] = "00/00/0000";
constexpr char WidestHour[] = "00am";
constexpr int SlicesPerHalfHour = SlicesPerHour / 2;
constexpr int HoursPerHalfDay = HoursPerDay / 2;
constexpr int EdgeDarkness = 125;
constexpr QColor SelectionColour{0x9f, 0xc4, 0xf0};

// The 24-hour form gives "0900" for 9. On the dial hour 0 becomes "12am", 12 becomes "12pm" and 13
// becomes "1pm".
QString HourText(int hour)
{
    if (Preferences().Get24HourClock())
        return QString::number(hour).rightJustified(2, u'0') + "00";
    const int onDial = hour % HoursPerHalfDay == 0 ? HoursPerHalfDay : hour % HoursPerHalfDay;
    return QString::number(onDial) + (hour < HoursPerHalfDay ? "am" : "pm");
}

} // namespace

OXOpentimePane::OXOpentimePane(OXOpentimeView& view, int paneId, int columnCharacters, QWidget* parent)
    : OXViewPane(view, paneId, parent)
    , m_view(view)
    , m_columnCharacters(columnCharacters)
    , m_tip(new ScrollTip(this))
{
    // The pane draws a header over each box itself, so the one of the base is turned off.
    SetHeaderShown(false);
    m_autoScroll.setInterval(AutoScrollInterval);
    connect(&m_autoScroll, &QTimer::timeout, this, &OXOpentimePane::AutoScroll);

    QScrollBar& bar = HorizontalScrollBar();
    bar.setContextMenuPolicy(Qt::PreventContextMenu);
    bar.show();
    connect(&bar, &QScrollBar::actionTriggered, this, &OXOpentimePane::RunColumnBarAction);
    connect(&bar, &QScrollBar::sliderReleased, m_tip, &QWidget::hide);
}

// Measures

const OXOpentimePane::FontWidths& OXOpentimePane::Widths() const
{
    QFont font = m_view.ListFont();
    if (!m_widths || m_widths->font != font) {
        const QFontMetrics heading(CreateFontFromDC(font, true));
        // Measured in bold, because the header of the day in the day pane is bold and must fit
        // too. At 7 pixels a character, 12 characters ask for 84; a date of 70 with its margins
        // needs 78, so the column gets 84.
        const int column = std::max(m_columnCharacters * heading.averageCharWidth(),
                                    heading.horizontalAdvance(WidestDate) + 2 * TextMargin);
        const int label = QFontMetrics(font).horizontalAdvance(WidestHour) + 2 * TextMargin;
        // The font is moved away here, so both measurements have to come first.
        m_widths = FontWidths{std::move(font), column, label};
    }
    return *m_widths;
}

int OXOpentimePane::HeaderHeight() const
{
    return LineHeight() + LinePadding;
}

int OXOpentimePane::SliceHeight() const
{
    // Half an hour is about as high as a header or an hour label. The division rounds down: a
    // header of 21 pixels gives slices of 10, so two slices fall one pixel short of it.
    return HeaderHeight() / SlicesPerHalfHour;
}

int OXOpentimePane::TopSlice() const
{
    return m_view.TopHour() * SlicesPerHour;
}

int OXOpentimePane::SliceTop(int slice) const
{
    // Slices before the top hour come out above the first cell, and may be negative. With the top
    // hour 8, a header of 21 and slices of 10, slice 36 (nine o'clock) starts at 21 + 4 * 10 = 61.
    return HeaderHeight() + (slice - TopSlice()) * SliceHeight();
}

QRect OXOpentimePane::GridRect() const
{
    // Uses the bars' size hints, not their geometry, because LayoutChildren derives that geometry
    // from this rectangle.
    const int barWidth = m_hoursShown ? VerticalScrollBar().sizeHint().width() : 0;
    return rect().adjusted(LabelWidth(), 0, -barWidth, -HorizontalScrollBar().sizeHint().height());
}

int OXOpentimePane::BoxCount() const
{
    // Rounds up to count a column that is cut off at the right. A grid of 500 pixels with columns
    // of 84 has 6 boxes, of which WholeBoxCount counts 5.
    return std::max((GridRect().width() + ColumnWidth() - 1) / ColumnWidth(), 1);
}

int OXOpentimePane::WholeBoxCount() const
{
    return std::max(GridRect().width() / ColumnWidth(), 1);
}

int OXOpentimePane::VisibleHourRows() const
{
    // Hours that fit in full below the header: 400 pixels less 21 for the header, at 40 an hour,
    // hold 9.
    return std::max((GridRect().height() - HeaderHeight()) / (SlicesPerHour * SliceHeight()), 1);
}

QRect OXOpentimePane::GetRowRect(int box) const
{
    const QRect grid = GridRect();
    // What the base pane calls a row is a full-height column here, header included, so a row index
    // runs from left to right.
    return {grid.left() + box * ColumnWidth(), grid.top(), ColumnWidth(), grid.height()};
}

QRect OXOpentimePane::HeaderRect(int box) const
{
    QRect header = GetRowRect(box);
    header.setHeight(HeaderHeight());
    return header;
}

QRect OXOpentimePane::CellRect(int box, int slice) const
{
    const QRect column = GetRowRect(box);
    return {column.left(), SliceTop(slice), column.width(), SliceHeight()};
}

std::optional<int> OXOpentimePane::SliceAtPoint(QPoint point) const
{
    if (point.y() < HeaderHeight())
        return std::nullopt;
    return std::min(TopSlice() + (point.y() - HeaderHeight()) / SliceHeight(), SlicesPerDay);
}

std::optional<TeamSelection> OXOpentimePane::CellAtPoint(QPoint point) const
{
    // The grid test keeps out the hour labels and scroll bars, as SliceAtPoint looks at the height
    // alone. The slice that stands for the time below midnight has no cell either.
    const std::optional<int> box = GridRect().contains(point) ? RowAtPoint(point) : std::nullopt;
    const std::optional<TeamColumn> column = box ? ColumnOf(*box) : std::nullopt;
    const std::optional<int> slice = SliceAtPoint(point);
    if (!column || !slice || *slice == SlicesPerDay)
        return std::nullopt;
    return TeamSelection{*column, {*slice, *slice + 1}};
}

QRect OXOpentimePane::LayoutChildren()
{
    const QRect grid = GridRect();
    VerticalScrollBar().setGeometry(grid.right() + 1, 0, width() - grid.right() - 1, grid.height());
    VerticalScrollBar().setVisible(m_hoursShown);

    QScrollBar& bar = HorizontalScrollBar();
    bar.setGeometry(0, grid.bottom() + 1, grid.right() + 1, height() - grid.height());
    // While the user holds the thumb, it stays where the pointer has it; the columns follow it
    // through RunColumnBarAction. SetUpColumnBar sets the range before the value is applied, or
    // the old range could cut the value off.
    if (!bar.isSliderDown())
        bar.setValue(SetUpColumnBar(bar));
    return grid;
}

// Painting

void OXOpentimePane::Paint(QPainter& painter)
{
    painter.setFont(m_view.ListFont());
    if (m_hoursShown)
        PaintHourLabels(painter);

    // Keeps the header strip out of reach of what is drawn below it. The order matters: the
    // selection lies underneath, the grid lines cross it, and the bars cover both.
    painter.setClipRect(GridRect().adjusted(0, HeaderHeight(), 0, 0));
    for (int box = 0; box < BoxCount(); ++box)
        PaintSelection(painter, box);
    PaintGrid(painter);
    for (int box = 0; box < BoxCount(); ++box)
        PaintBars(painter, box);

    painter.setClipRect(GridRect());
    for (int box = 0; box < BoxCount(); ++box)
        DrawBoxHeader(painter, box);
}

void OXOpentimePane::PaintHourLabels(QPainter& painter) const
{
    const QRect strip(0, 0, LabelWidth(), GridRect().height());
    const QColor colour = m_view.GetBackgroundColor();
    painter.fillRect(strip, colour);
    painter.setPen(Theme::InkOn(colour));
    for (int hour = m_view.TopHour(); hour < HoursPerDay; ++hour) {
        const QRect label(0, SliceTop(hour * SlicesPerHour), strip.width() - TextMargin, HeaderHeight());
        // A label that would be cut off at the bottom is left out, and so are the later ones.
        if (label.bottom() > strip.bottom())
            break;
        // One pixel above the slice, at the same height as the line that PaintGrid draws for the
        // hour.
        painter.fillRect(0, label.top() - 1, strip.width(), 1, colour.darker(EdgeDarkness));
        painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, HourText(hour));
    }
}

void OXOpentimePane::PaintSelection(QPainter& painter, int box) const
{
    const std::optional<TeamSelection>& selection = m_view.SelectedTime();
    // The empty range has to be ruled out first: its last cell would lie before its first, and the
    // union below would colour both. The selection belongs to the board, so a grid paints it where
    // one of its own columns equals the selected one.
    if (!selection || selection->slices.IsEmpty() || selection->column != ColumnOf(box))
        return;
    painter.fillRect(CellRect(box, selection->slices.begin) | CellRect(box, selection->slices.end - 1),
                     Theme::IsDark() ? Theme::PaleBlue() : SelectionColour);
}

void OXOpentimePane::PaintGrid(QPainter& painter) const
{
    const QRect grid = GridRect();
    // Once the hours are scrolled far enough, midnight comes into sight, and the rest of the grid
    // below it is shaded as not belonging to the day.
    const int midnight = SliceTop(SlicesPerDay);
    if (midnight < grid.bottom())
        painter.fillRect(QRect(QPoint(grid.left(), midnight), grid.bottomRight()), Theme::ShadedPaper());
    // Starts at a full hour and goes two slices at a time, so hour lines and half-hour lines
    // alternate.
    for (int slice = TopSlice(); SliceTop(slice) <= grid.bottom(); slice += SlicesPerHalfHour) {
        const bool onTheHour = slice % SlicesPerHour == 0;
        painter.fillRect(grid.left(), SliceTop(slice) - 1, grid.width(), 1,
                         onTheHour ? Theme::Border() : Theme::Rule());
    }
    for (int box = 0; box < BoxCount(); ++box)
        painter.fillRect(GetRowRect(box).right(), 0, 1, grid.height(), Theme::Border());
}

void OXOpentimePane::PaintBars(QPainter& painter, int box) const
{
    // BarsOf may be asked only about a box that has a column.
    if (!ColumnOf(box))
        return;
    const Bars bars = BarsOf(box);
    QRect cell = CellRect(box, TopSlice());
    // Consecutive slices touch, so equal widths join into one bar. The loop runs on to midnight,
    // and the clip cuts off what lies below the grid.
    for (int slice = TopSlice(); slice < SlicesPerDay; ++slice, cell.translate(0, cell.height())) {
        if (bars[slice].width > 0)
            painter.fillRect(cell.left() + BarInset, cell.top(), bars[slice].width, cell.height(),
                             Theme::Visible(bars[slice].colour, Theme::Paper()));
    }
}

void OXOpentimePane::DrawBoxHeader(QPainter& painter, int box) const
{
    const QRect rect = HeaderRect(box);
    // A box without a column still gets an empty header, so that the strip has no gap.
    const Header header = ColumnOf(box) ? HeaderOf(box) : Header();
    const bool focused = ItemAt({box, 0}) && IsFocusItem(*ItemAt({box, 0}));
    // One pixel less at the right and the bottom, where the border colour filled in first shows
    // through as an edge.
    const QRect face = rect.adjusted(0, 0, -1, -1);
    painter.fillRect(rect, Theme::Border());
    painter.fillRect(face, header.pressed ? Theme::PaleBlue() : Theme::Face());
    if (focused) {
        painter.setPen(Theme::Highlight());
        // An outline drawn by QPainter is one pixel wider and higher than its rectangle, hence the
        // smaller one.
        painter.drawRect(face.adjusted(0, 0, -1, -1));
    }

    const QRect place = face.adjusted(TextMargin / 2, 0, -TextMargin / 2, 0);
    const QFont font = CreateFontFromDC(m_view.ListFont(), header.bold);
    painter.setFont(font);
    painter.setPen(header.pressed ? Theme::Ink() : Theme::Outline());
    painter.drawText(place, Qt::AlignCenter, TextMeasures::Elided(font, header.text, place.width()));
}
