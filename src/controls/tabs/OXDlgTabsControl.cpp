/*
 * Lays out and paints dialog tabs in one or more rows and frames the pages below them. TabRect is
 * the one source of geometry: TabStrip uses it for hit tests and painting order, PaintTab for
 * drawing. It depends on the selection, so choosing a tab in a row behind moves whole rows. The
 * strip and Sheet share one frame, of which the strip paints the top line and Sheet the other
 * three sides.
 */
#include "controls/tabs/OXDlgTabsControl.h"

#include "ui/Theme.h"

#include <QBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int CaptionPaddingX = 10;
constexpr int CaptionPaddingY = 5;
// The selected tab grows upwards by this much; sizeHint keeps the room for it above the rearmost
// row.
constexpr int SelectedRise = 2;
constexpr int CornerRadius = 5;
constexpr int AccentHeight = 3;

/// The page in front, a little lighter than the dialog; the tabs behind it a little darker.
QColor PageColour()
{
    constexpr QColor OnLightFace{0xfa, 0xf8, 0xf3};
    return Theme::IsDark() ? Theme::Face().lighter(112) : OnLightFace;
}

QColor TabColour(bool hovered)
{
    constexpr QColor OnLightFace{0xe2, 0xde, 0xd4};
    constexpr QColor HoveredOnLightFace{0xed, 0xea, 0xe2};
    if (Theme::IsDark())
        return hovered ? Theme::Face() : Theme::Face().darker(125);
    return hovered ? HoveredOnLightFace : OnLightFace;
}

/// Open at the bottom, where it joins the page.
QPainterPath TabOutline(const QRectF& box)
{
    // The path is left unclosed: filling closes it implicitly, while stroking draws no line along
    // the bottom.
    QPainterPath outline(box.bottomLeft());
    outline.lineTo(box.left(), box.top() + CornerRadius);
    outline.quadTo(box.topLeft(), box.topLeft() + QPointF(CornerRadius, 0));
    outline.lineTo(box.right() - CornerRadius, box.top());
    outline.quadTo(box.topRight(), box.topRight() + QPointF(0, CornerRadius));
    outline.lineTo(box.bottomRight());
    return outline;
}

/// The page under the strip, whose top edge the strip draws.
class Sheet : public QWidget {
public:
    explicit Sheet(QWidget* pages) { (new QVBoxLayout(this))->addWidget(pages); }

private:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Theme::Border());
        painter.fillRect(rect().adjusted(1, 0, -1, -1), PageColour());
    }
};

} // namespace

OXDlgTabsControl::OXDlgTabsControl(QWidget* parent)
    : TabStrip(parent)
{
    // The height is fixed to that of sizeHint, because TabRect measures the rows upwards from the
    // bottom.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Five tabs in four rows make two per row, which fill only three rows, so m_rows drops to 3. That
// leaves two per row as before. Without tabs one row remains.
void OXDlgTabsControl::SetTabs(const QStringList& captions, int rows)
{
    SetCaptions(captions);
    m_rows = std::max(rows, 1);
    // Dealing may leave the last rows empty.
    m_rows = std::max((Count() + TabsPerRow() - 1) / TabsPerRow(), 1);
}

QLayout* OXDlgTabsControl::WithPages(QWidget* pages)
{
    auto* layout = new QVBoxLayout;
    // Any gap here would part the selected tab from its sheet.
    layout->setSpacing(0);
    layout->addWidget(this);
    layout->addWidget(new Sheet(pages), 1);
    return layout;
}

// Rounds up, so that only the last row can be short, and gives at least 1 because callers divide
// by it.
int OXDlgTabsControl::TabsPerRow() const
{
    return std::max((Count() + m_rows - 1) / m_rows, 1);
}

int OXDlgTabsControl::RowHeight() const
{
    return fontMetrics().height() + 2 * CaptionPaddingY;
}

// Measures every caption in bold, as the selected one is drawn, so that the widths stay the same
// when the selection changes.
int OXDlgTabsControl::NaturalWidth(int first, int end) const
{
    QFont selectedFont = font();
    selectedFont.setBold(true);
    const QFontMetrics metrics(selectedFont);
    int total = 0;
    for (int index = first; index < std::min(end, Count()); ++index)
        total += metrics.horizontalAdvance(Caption(index)) + 2 * CaptionPaddingX;
    return total;
}

QSize OXDlgTabsControl::sizeHint() const
{
    int widest = 0;
    for (int first = 0; first < Count(); first += TabsPerRow())
        widest = std::max(widest, NaturalWidth(first, first + TabsPerRow()));
    return {widest + 1, m_rows * RowHeight() + SelectedRise + 1};
}

// The index must be that of an existing tab, since the size of its row is a divisor.
QRect OXDlgTabsControl::TabRect(int index) const
{
    const int row = index / TabsPerRow();
    const int first = row * TabsPerRow();
    const int end = std::min(first + TabsPerRow(), Count());

    // Each row fills the strip; its tabs share the spare width equally.
    const int spare = width() - 1 - NaturalWidth(first, end);
    // Rounding the edges rather than the widths leaves no gaps: 10 spare pixels among three tabs
    // move the edges by 0, 3, 6 and 10.
    const auto edgeBefore = [&](int tab) { return NaturalWidth(first, tab) + spare * (tab - first) / (end - first); };

    // Rows rotate and keep their cyclic order. With three rows and the selection in row 1, row 1
    // is in front, row 2 behind it and row 0 at the back.
    const int rowsBehind = (row - GetSelection() / TabsPerRow() + m_rows) % m_rows;
    const int top = height() - 1 - (rowsBehind + 1) * RowHeight();
    return {edgeBefore(index), top, edgeBefore(index + 1) - edgeBefore(index), RowHeight()};
}

// Up leads to the row drawn above, which is the next in cyclic order. With 8 tabs in three rows,
// Up from 4 gives 7; from 5 it gives the empty place 8, which falls back to 7.
int OXDlgTabsControl::Neighbour(int key) const
{
    if (m_rows == 1 || key == Qt::Key_Left || key == Qt::Key_Right)
        return TabStrip::Neighbour(key);
    const int places = m_rows * TabsPerRow();
    const int step = key == Qt::Key_Up ? TabsPerRow() : places - TabsPerRow();
    return std::min((GetSelection() + step) % places, Count() - 1);
}

void OXDlgTabsControl::PaintTab(QPainter& painter, int index) const
{
    const bool selected = index == GetSelection();
    const QRect tab = TabRect(index);
    // Every tab reaches down to the page, so that those in front leave no gaps at their corners.
    QRectF box(tab.adjusted(0, selected ? -SelectedRise : 0, 0, 0));
    box.setBottom(height());
    const QPainterPath outline = TabOutline(box);

    painter.fillPath(outline, selected ? PageColour() : TabColour(IsHovered(index)));
    painter.strokePath(outline, QPen(Theme::Border()));
    if (selected && isEnabled()) {
        // The accent is cut to the outline so that it follows the round corners. The half pixel
        // undoes the shift that paintEvent gave the painter.
        QPainterPath accent;
        accent.addRect(box.left(), box.top() - 0.5, box.width(), AccentHeight);
        painter.fillPath(accent.intersected(outline.translated(0, -0.5)), Theme::Highlight());
    }
    // The caption is centred in the tab without its rise, so it keeps its height when the tab is
    // selected.
    DrawCaption(painter, index, tab, selected ? Theme::Legible(Theme::Cover, PageColour()) : Theme::Ink());
}

void OXDlgTabsControl::PaintPageEdge(QPainter& painter) const
{
    painter.setPen(Theme::Border());
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);
}
