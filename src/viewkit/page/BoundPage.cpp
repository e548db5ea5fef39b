/*
 * Paints a sheet of paper on a cover with a ring binding, and works out which part of it is free
 * for panes. Painting and layout both start from Paper and BindingStrip, so the panes stay clear
 * of what is drawn. PaneAreaChanged goes out after a resize or a change of binding, and the owner
 * then has to ask for the areas again, since none of them is stored.
 */
#include "viewkit/page/BoundPage.h"

#include "ui/Theme.h"

#include <QPainter>

namespace {

constexpr int CoverWidth = 4;
constexpr int PaperMargin = 3;
constexpr qreal PaperRadius = 4;
constexpr int StripWidth = 36;

constexpr int FoldShadowAlpha = 46;
/// The rings stand at these tenths of the strip's length.
constexpr int RingPlaces[] = {1, 2, 4, 5, 6, 8, 9};
constexpr int RingPlaceCount = 10;
// A hole reaches 11.5 + 3.8 = 15.3 from the middle, which stays within half the strip, 18.
constexpr qreal HoleOffset = 11.5;
constexpr qreal HoleRadius = 3.8;
constexpr qreal RingThickness = 5;
constexpr qreal RingShadowOffset = 2;
constexpr QColor RingShadow{0, 0, 0, 50};
constexpr QColor RingEdge{0x55, 0x5f, 0x6b};
constexpr QColor RingShade{0x93, 0x9d, 0xa9};

void DrawBorder(QPainter& painter, const QRect& cover, const QRect& paper)
{
    painter.fillRect(cover, Theme::Cover);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::Paper());
    painter.drawRoundedRect(paper, PaperRadius, PaperRadius);
}

/// The two sheets sink towards the line x = 0.
void DrawFold(QPainter& painter, int length)
{
    const QRectF strip(-StripWidth / 2.0, 0, StripWidth, length);
    QColor shadow = Theme::Outline();
    QLinearGradient shade(strip.topLeft(), strip.topRight());
    // The ends use the same colour with no opacity, so only the strength of the shadow changes
    // across the strip, not its hue.
    shadow.setAlpha(0);
    shade.setColorAt(0, shadow);
    shade.setColorAt(1, shadow);
    shadow.setAlpha(FoldShadowAlpha);
    shade.setColorAt(0.5, shadow);
    painter.fillRect(strip, shade);
    painter.fillRect(QRectF(-1, 0, 2, length), Theme::Cover);
}

void DrawRing(QPainter& painter, qreal y)
{
    // Painted from the bottom up: the holes, the shadow of the ring, then the metal that covers
    // both.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::Cover);
    for (const qreal x : {-HoleOffset, HoleOffset})
        painter.drawEllipse(QPointF(x, y), HoleRadius, HoleRadius);

    const qreal radius = RingThickness / 2;
    // One more than the offset at each end lets the ring reach just past the centres of its holes.
    const QRectF ring(QPointF(-HoleOffset - 1, y - radius), QPointF(HoleOffset + 1, y + radius));
    painter.setBrush(RingShadow);
    painter.drawRoundedRect(ring.translated(0, RingShadowOffset), radius, radius);

    QLinearGradient metal(ring.topLeft(), ring.bottomLeft());
    metal.setColorAt(0.25, Qt::white);
    metal.setColorAt(1, RingShade);
    painter.setBrush(metal);
    painter.setPen(RingEdge);
    painter.drawRoundedRect(ring, radius, radius);
}

/// Both directions are drawn as an upright strip around x = 0.
void DrawBindingStrip(QPainter& painter, const QRectF& strip, Qt::Orientation direction)
{
    // The strip comes in as a QRectF because the centre of a QRect is rounded to whole pixels,
    // which would put the fold off the middle of an even width.
    const bool upright = direction == Qt::Vertical;
    const int length = qRound(upright ? strip.height() : strip.width());
    if (upright) {
        painter.translate(strip.center().x(), strip.top());
    } else {
        painter.translate(strip.left(), strip.center().y());
        // After this turn the y axis of the upright strip runs to the right, so the rings follow
        // one another from left to right.
        painter.rotate(-90);
    }
    DrawFold(painter, length);
    // A strip of 500 has its rings at 50, 100, 200, 250, 300, 400 and 450.
    for (const int place : RingPlaces)
        DrawRing(painter, place * length / RingPlaceCount);
}

} // namespace

BoundPage::BoundPage(QWidget* parent)
    : QWidget(parent)
{
    // Qt no longer clears the background, so paintEvent has to cover every pixel. DrawBorder does
    // that by filling the whole widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoundPage::SetBinding(Binding binding)
{
    // Setting the same binding again causes neither a repaint nor a signal.
    if (std::exchange(m_binding, binding) == binding)
        return;
    update();
    emit PaneAreaChanged();
}

QRect BoundPage::Paper() const
{
    return rect() - (QMargins() + CoverWidth);
}

QRect BoundPage::BindingStrip() const
{
    QRect strip = Paper();
    if (m_binding == Binding::Top) {
        strip.setHeight(StripWidth);
        return strip;
    }
    strip.setWidth(StripWidth);
    // Left needs no case, since the strip already starts at the left edge of the paper.
    if (m_binding == Binding::Right)
        strip.moveRight(Paper().right());
    else if (m_binding == Binding::Centre)
        strip.moveLeft((width() - StripWidth) / 2);
    return strip;
}

QRect BoundPage::PaneArea() const
{
    // On the bound side the strip takes the place of the margin. At a width of 800 the paper runs
    // from 4 to 795, and with a left binding the panes get 40 to 792. A centre binding is not cut
    // out here.
    QRect area = Paper() - (QMargins() + PaperMargin);
    if (m_binding == Binding::Left)
        area.setLeft(BindingStrip().right() + 1);
    else if (m_binding == Binding::Right)
        area.setRight(BindingStrip().left() - 1);
    else if (m_binding == Binding::Top)
        area.setTop(BindingStrip().bottom() + 1);
    return area;
}

// At a width of 800 a centre strip covers 382 to 417, so this page runs from 7 to 381 and the
// right one from 418 to 792, each 375 wide.
QRect BoundPage::LeftPage() const
{
    QRect page = PaneArea();
    page.setRight(BindingStrip().left() - 1);
    return page;
}

QRect BoundPage::RightPage() const
{
    QRect page = PaneArea();
    page.setLeft(BindingStrip().right() + 1);
    return page;
}

void BoundPage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawBorder(painter, rect(), Paper());
    // This must come last, because it leaves the painter's coordinates moved and perhaps turned.
    DrawBindingStrip(painter, BindingStrip(), m_binding == Binding::Top ? Qt::Horizontal : Qt::Vertical);
}

void BoundPage::resizeEvent(QResizeEvent*)
{
    emit PaneAreaChanged();
}
