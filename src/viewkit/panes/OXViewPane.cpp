// The pane's construction, layout and painting.
#include "viewkit/panes/OXViewPane.h"

#include "engine/format/Formatting.h"
#include "engine/query/OXEntryCollector.h"
#include "engine/record/EntryHeader.h"
#include "shell/OXSelectionMgr.h"
#include "ui/Theme.h"
#include "viewkit/columns/KVColumnSet.h"
#include "viewkit/panes/OXScrollBar.h"
#include "viewkit/panes/PaneDrag.h"
#include "viewkit/panes/PaneHeader.h"
#include "viewkit/panes/PaneHost.h"
#include "viewkit/panes/PaneSelection.h"
#include "viewkit/render/Fonts.h"

#include <QPainter>

namespace {

constexpr int DefaultLinesPerEntry = 3;
constexpr int DefaultVerticalPad = 3;
constexpr int RuleWidth = 1;
constexpr int HatchSpacing = 4;
constexpr qreal MarkRadius = 3;

} // namespace

OXViewPane::OXViewPane(PaneHost& host, int paneId, QWidget* parent)
    : QWidget(parent)
    , m_host(host)
    , m_paneId(paneId)
    , m_linesPerEntry(DefaultLinesPerEntry)
    , m_verticalPad(DefaultVerticalPad)
    , m_selection(std::make_unique<PaneSelection>(*this))
    , m_drag(std::make_unique<PaneDrag>(*this))
{
    setObjectName(QString("pane%1").arg(paneId));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // Qt then leaves the background unerased, so paintEvent has to cover the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    CreateCollector();

    m_verticalBar = host.CreateScrollBar(*this);
    m_horizontalBar = new QScrollBar(Qt::Horizontal, this);
    m_horizontalBar->setObjectName("horizontalScrollBar");
    m_horizontalBar->setCursor(Qt::ArrowCursor);
    m_horizontalBar->setRange(0, 0);
    m_horizontalBar->hide();
    m_header = new PaneHeader(*this);
    // Reaches nested children too, but only those that exist by now; a child made later needs its
    // own call to be filtered.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);

    // Sideways scrolling needs only a repaint: the item rectangles stay unshifted, and painting
    // and hit testing apply ScrollOffset.
    connect(m_horizontalBar, &QScrollBar::valueChanged, this, &OXViewPane::PaintRowBoxes);
    connect(&Selection(), &OXSelectionMgr::Changed, this, &OXViewPane::PaintRowBoxes);
}

OXViewPane::~OXViewPane() = default;

void OXViewPane::AddPaneColumn(const OXPaneColumn& column)
{
    std::erase_if(m_columns, [&](const OXPaneColumn& other) { return other.key == column.key; });
    m_columns.push_back(column);
}

void OXViewPane::AddPriorityBar(int width)
{
    const QFontMetrics metrics(CreateFontFromDC(m_host.ListFont(), true));
    const int needed = metrics.horizontalAdvance(FormatEntryField(EntryHeader::HighPriority)) + ColumnGap;
    AddPaneColumn({.key = FieldCode::Priority,
                   .width = std::max(width, needed),
                   .multiLine = true,
                   .background = m_host.GetBackgroundColor()});
}

void OXViewPane::SetColumns(KVColumnSet& columns, const std::function<bool(FieldCode)>& offered)
{
    const QFontMetrics list(m_host.ListFont());
    const QFontMetrics header(m_host.HeaderFont());
    // Changes the caller's set, and comes before the loop so that the widths copied there are
    // already in the new scale.
    columns.Rescale(std::max(list.averageCharWidth(), header.averageCharWidth()));

    ClearColumns();
    for (const KVColumnSet::Column& column : columns.Columns()) {
        if (column.code == FieldCode::Priority) {
            AddPriorityBar(column.width);
        } else if (column.shown && (!offered || offered(column.code))) {
            AddPaneColumn({.key = column.code, .width = column.width});
        }
    }
}

void OXViewPane::SetLinesPerEntry(int lines)
{
    m_linesPerEntry = std::clamp(lines, MinLinesPerEntry, MaxLinesPerEntry);
}

void OXViewPane::EvCommand(Command command)
{
    if (command != Command::GrowEntries && command != Command::ShrinkEntries)
        return;
    SetLinesPerEntry(m_linesPerEntry + (command == Command::GrowEntries ? 1 : -1));
    RefreshWindow();
}

void OXViewPane::EnableControls(bool enable)
{
    m_verticalBar->EnableIfAllowed(enable);
    m_horizontalBar->setEnabled(enable);
    m_header->setEnabled(enable);
}

int OXViewPane::LineHeight() const
{
    return TextLineHeight(m_host.ListFont());
}

int OXViewPane::ItemHeight() const
{
    // With 3 lines of 16 pixels and a pad of 3, an item is 3 * 16 + 2 * 3 = 54 pixels high; the
    // rule below it is extra.
    return m_linesPerEntry * LineHeight() + 2 * m_verticalPad;
}

/// A pane whose columns fit leaves the horizontal bar to its subclass, which may give it another meaning.
int OXViewPane::ScrollOffset() const
{
    return RequiredItemWidth(m_columns) > m_listRect.width() ? m_horizontalBar->value() : 0;
}

// Each step works on what the previous one left: the header takes the top, the vertical bar a
// side, and only then can the columns be measured against the remaining width. The vertical bar is
// placed before the horizontal one takes its strip, so it runs down to the pane's bottom edge.
QRect OXViewPane::LayoutChildren()
{
    QRect area = rect();
    if (m_headerShown)
        area.setTop(m_header->sizeHint().height());

    const int barWidth = m_verticalBar->sizeHint().width();
    m_verticalBar->setGeometry(m_scrollBarAtLeft ? 0 : width() - barWidth, area.top(), barWidth, area.height());
    area.adjust(m_scrollBarAtLeft ? barWidth : 0, 0, m_scrollBarAtLeft ? 0 : -barWidth, 0);

    // At a width of 500 with a 15-pixel bar, columns needing 600 exceed the 485 left by 115. The
    // range is then 0 to 115, and its end brings the last column's right edge into sight.
    const int overhang = std::max(RequiredItemWidth(m_columns) - area.width(), 0);
    m_horizontalBar->setRange(0, overhang);
    m_horizontalBar->setPageStep(area.width());
    m_horizontalBar->setSingleStep(LineHeight() * 2);
    m_horizontalBar->setVisible(overhang > 0);
    if (overhang > 0) {
        const int barHeight = m_horizontalBar->sizeHint().height();
        area.adjust(0, 0, 0, -barHeight);
        m_horizontalBar->setGeometry(area.left(), area.bottom() + 1, area.width(), barHeight);
    }

    m_header->setGeometry(0, 0, width(), area.top());
    m_header->setVisible(m_headerShown);
    return area;
}

QRect OXViewPane::GetFirstItemRect(const QRect& row) const
{
    return {row.left(), row.top(), std::max(row.width(), RequiredItemWidth(m_columns)), ItemHeight()};
}

void OXViewPane::LayoutItem(OXEntryLoc& item, const QRect& rect) const
{
    item.rect = rect;
    item.boxes = LayoutPaneColumns(m_columns, rect, LineHeight(), m_verticalPad);
}

void OXViewPane::FillList()
{
    // Comes first, since GetRowRect returns this rectangle by default.
    m_listRect = LayoutChildren();
    // Drops the old items with their texts, so pointers from ItemAt end here and the new items are
    // empty until they are loaded.
    m_rows.assign(GetRowCount(), {});
    for (int index = 0; index < std::ssize(m_rows); ++index) {
        m_rows[index].rect = GetRowRect(index);
        FillItems(m_rows[index]);
    }
    // The first item's boxes give the header its column positions; without any row it gets an
    // empty list.
    if (m_headerShown)
        m_header->ShowColumns(ItemAt({}) ? ItemAt({})->boxes : std::vector<OXFieldLoc>());
}

void OXViewPane::FillItems(OXCellLoc& row) const
{
    // Even a row without room has one item, so that the focus has a place.
    QRect rect = GetFirstItemRect(row.rect);
    // In a row 100 pixels high, items of 54 start at 0 and 55. The second ends at 108, past the
    // row's last pixel 99, and is marked partial; the next would start at 110, so the loop ends.
    do {
        OXEntryLoc& item = row.items.emplace_back();
        LayoutItem(item, rect);
        item.partial = rect.bottom() > row.rect.bottom();
        // The step is at least 2 pixels, so the loop also ends for items without height.
        rect.translate(0, std::max(rect.height(), 1) + RuleWidth);
    } while (rect.top() <= row.rect.bottom());
}

const OXEntryLoc* OXViewPane::ItemAt(ItemPlace place) const
{
    if (place.row < 0 || place.row >= std::ssize(m_rows))
        return nullptr;
    const std::vector<OXEntryLoc>& items = m_rows[place.row].items;
    return place.item >= 0 && place.item < std::ssize(items) ? &items[place.item] : nullptr;
}

std::optional<int> OXViewPane::RowAtPoint(QPoint point) const
{
    const auto row = std::ranges::find_if(m_rows, [&](const OXCellLoc& each) { return each.rect.contains(point); });
    if (row == m_rows.end())
        return std::nullopt;
    return static_cast<int>(row - m_rows.begin());
}

std::optional<ItemPlace> OXViewPane::ItemAtPoint(QPoint point) const
{
    const std::optional<int> row = RowAtPoint(point);
    if (!row)
        return std::nullopt;
    // Rows stay put when the pane scrolls sideways but items do not, so the offset is added only
    // after the row is found: with an offset of 40, a click at x 100 is tested against the items
    // at 140.
    point.rx() += ScrollOffset();
    for (ItemPlace place{*row, 0}; ItemAt(place); ++place.item) {
        // The rule below an item counts as part of it, which leaves no dead pixel between two
        // items.
        if (ItemAt(place)->rect.adjusted(0, 0, 0, RuleWidth).contains(point))
            return place;
    }
    return std::nullopt;
}

void OXViewPane::resizeEvent(QResizeEvent*)
{
    RefreshWindow();
}

void OXViewPane::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The items in sight keep the colours that they were read in, and the header the height of its font.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
        RefreshWindow();
}

void OXViewPane::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::Paper());
    painter.translate(-ScrollOffset(), 0);
    Paint(painter);
}

void OXViewPane::Paint(QPainter& painter)
{
    for (const OXCellLoc& row : m_rows) {
        painter.save();
        // The painter is shifted left by the offset, so moving the clip right by the same amount
        // keeps it at the row's place on screen. It cuts a partial item at the row's bottom edge,
        // and restore lifts it before the next row.
        painter.setClipRect(row.rect.translated(ScrollOffset(), 0));
        for (const OXEntryLoc& item : row.items) {
            // A line cut off at the bottom shows as much of its entry as is in sight, since a click there acts on it.
            PaintItemPaper(painter, item);
            // Comes after the paper, whose coloured columns would cover the mark, and before the
            // texts, which its fill would hide.
            DrawFocus(painter, item);
            item.texts.Replay(painter);
        }
        painter.restore();
    }
}

void OXViewPane::PaintItemPaper(QPainter& painter, const OXEntryLoc& item)
{
    const QRect& rect = item.rect;
    painter.fillRect(rect.left(), rect.bottom() + 1, rect.width(), RuleWidth, Theme::Rule());
    for (const OXFieldLoc& box : item.boxes) {
        if (box.background.isValid())
            painter.fillRect(box.rect, box.background);
    }
    if (item.hatched) {
        // Counted from the item's left edge, so that the lines scroll with it: at left + 2, + 6, +
        // 10 and so on.
        for (int x = rect.left() + HatchSpacing / 2; x <= rect.right(); x += HatchSpacing)
            painter.fillRect(x, rect.top(), RuleWidth, rect.height(), Theme::Rule());
    }
}

void OXViewPane::DrawFocus(QPainter& painter, const OXEntryLoc& item)
{
    const bool selected = IsSelected(item);
    const bool focused = IsFocusItem(item);
    if (!selected && !focused)
        return;

    // Only the part in sight, so that the frame is closed however wide the columns are.
    QRect rect = item.rect;
    // The list rectangle is in widget coordinates and the item's in shifted ones, so the offset is
    // added before they are compared.
    rect.setLeft(std::max(rect.left(), m_listRect.left() + ScrollOffset()));
    rect.setRight(std::min(rect.right(), m_listRect.right() + ScrollOffset()));

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // An item selected without focus has an outline in its own fill colour; focus without
    // selection is an outline with no fill.
    painter.setPen(focused ? Theme::Highlight() : Theme::PaleBlue());
    painter.setBrush(selected ? QBrush(Theme::PaleBlue()) : QBrush());
    // Half a pixel inwards puts the one-pixel line on pixel centres, so antialiasing does not
    // smear its straight edges over two pixels.
    painter.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), MarkRadius, MarkRadius);
    painter.restore();
}
