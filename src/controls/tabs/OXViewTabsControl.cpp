/*
 * Lays out and paints tabs that hang from a page's bottom edge or stick out at its right. The
 * geometry is worked out for a bottom strip, and Orientation turns the results into widget
 * coordinates. TabRect answers in widget coordinates, so PaintTab maps its result back before
 * shaping the tab. SetTabs keeps m_tabs and the captions of TabStrip equally long, as PaintTab
 * uses one index for both.
 */
#include "controls/tabs/OXViewTabsControl.h"

#include "ui/Theme.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int Padding = 4;
constexpr int SelectedReach = 3;
constexpr double MostSlant = 6;
constexpr double MostCornerRadius = 5;
constexpr int HoverLightness = 107;
constexpr int SmallestCaptionPixels = 7;
constexpr QColor ManilaColour{0xe9, 0xdf, 0xc4};
constexpr QColor EdgeColour{0x8d, 0x88, 0x7a};

/// A tab that hangs from the top of `box`, narrowing a little, and open where it joins the page.
QPainterPath HangingTab(const QRectF& box)
{
    // Narrow tabs slant less: a width of 36 gives 3, and from 72 on it stays at 6.
    const double slant = std::min(box.width() / 12, MostSlant);
    const double radius = std::min(box.width() / 4, MostCornerRadius);
    const double left = box.left() + slant;
    const double right = box.right() - slant;
    // How far the slanted side still has to go inwards where the corner begins. With a slant of 6,
    // a radius of 5 and a height of 20 it is 1.5, which keeps the side straight up to the curve.
    const double cornerSlant = slant * radius / box.height();

    QPainterPath outline(box.topLeft());
    outline.lineTo(left - cornerSlant, box.bottom() - radius);
    outline.quadTo(left, box.bottom(), left + radius, box.bottom());
    outline.lineTo(right - radius, box.bottom());
    outline.quadTo(right, box.bottom(), right + cornerSlant, box.bottom() - radius);
    outline.lineTo(box.topRight());
    return outline;
}

} // namespace

OXViewTabsControl::OXViewTabsControl(TabEdge edge, QWidget* parent)
    : TabStrip(parent)
    , m_edge(edge)
{
    const QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setSizePolicy(edge == TabEdge::Bottom ? policy : policy.transposed());
}

void OXViewTabsControl::SetTabs(const QList<ViewTab>& tabs)
{
    m_tabs = tabs;
    QStringList captions;
    for (ViewTab& tab : m_tabs) {
        captions << tab.caption;
        // Only the fill is replaced here. An invalid text colour stays, and PaintTab then picks an
        // ink to suit the fill.
        if (!tab.colour.isValid())
            tab.colour = ManilaColour;
    }
    SetCaptions(captions);
}

// Swapping x and y is its own inverse, so the same transform serves for both directions.
QTransform OXViewTabsControl::Orientation() const
{
    return m_edge == TabEdge::Bottom ? QTransform() : QTransform(0, 1, 1, 0, 0, 0);
}

QSize OXViewTabsControl::SizeAsBottomStrip() const
{
    return m_edge == TabEdge::Bottom ? size() : size().transposed();
}

QSize OXViewTabsControl::sizeHint() const
{
    // The last pixel is for the outline, which TabRect leaves free at the outer edge.
    const int thickness = fontMetrics().height() + Padding + SelectedReach + 1;
    const QSize size(Count() * fontMetrics().height(), thickness);
    return m_edge == TabEdge::Bottom ? size : size.transposed();
}

QRect OXViewTabsControl::TabRect(int index) const
{
    const QSize strip = SizeAsBottomStrip();
    // Shared, rounded edges leave no gaps: a strip 101 wide with three tabs has them at 0, 33, 66
    // and 100.
    const auto edgeBefore = [&](int tab) { return (strip.width() - 1) * tab / std::max(Count(), 1); };
    const QRect tab(edgeBefore(index), 0, edgeBefore(index + 1) - edgeBefore(index), strip.height() - 1);
    return Orientation().mapRect(tab);
}

void OXViewTabsControl::PaintTab(QPainter& painter, int index) const
{
    const bool selected = index == GetSelection();
    const ViewTab& tab = m_tabs[index];
    QRect box = Orientation().mapRect(TabRect(index));
    // Tabs that are not selected end short of the strip's outer edge.
    box.adjust(0, 0, 0, selected ? 0 : -SelectedReach);
    // The shape starts one pixel inside the page, so the fill of the selected tab, painted last,
    // covers the page edge and joins the two.
    const QPainterPath outline = Orientation().map(HangingTab(box.adjusted(0, -1, 0, 0)));

    const QColor fill = IsHovered(index) ? tab.colour.lighter(HoverLightness) : tab.colour;
    painter.fillPath(outline, selected ? Theme::Paper() : fill);
    painter.strokePath(outline, QPen(EdgeColour));

    // In a low window the letters shrink rather than overlap.
    const QRect area = Orientation().mapRect(box).adjusted(1, 1, 0, 0);
    QFont captionFont = font();
    // With a font of 15 pixels, an area 11 high gives letters of 10, and one 5 high gives the
    // minimum of 7. DrawCaption starts from the painter's font, so it must be set before that
    // call.
    captionFont.setPixelSize(std::min(fontInfo().pixelSize(), std::max(area.height() - 1, SmallestCaptionPixels)));
    painter.setFont(captionFont);
    // A tab keeps its own colours, and its text its own where it reads there.
    const QColor paper = selected ? Theme::Paper() : fill;
    const QColor ink = selected ? Theme::Highlight() : tab.textColour.isValid() ? tab.textColour : Theme::InkOn(fill);
    DrawCaption(painter, index, area, Theme::Legible(ink, paper));
}

void OXViewTabsControl::PaintPageEdge(QPainter& painter) const
{
    painter.setPen(EdgeColour);
    painter.drawLine(Orientation().map(QLine(0, 0, SizeAsBottomStrip().width() - 1, 0)));
}
