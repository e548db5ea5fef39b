/*
 * Works out where a window goes beside an anchor rectangle, in screen coordinates. PlaceAtAnchor
 * finds the screen and the window's size; PositionAtAnchor does the arithmetic alone.
 */
#include "controls/Placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace {

constexpr int SideMargin = 5;

} // namespace

QRect ScreenRect(const QWidget& widget)
{
    return {widget.mapToGlobal(QPoint()), widget.size()};
}

QPoint PositionAtAnchor(QSize size, const QRect& anchor, const QRect& screen)
{
    QRect placed(QPoint(anchor.left() + SideMargin, anchor.bottom() + 1), size);
    // When it goes above, the screen's top is the limit, even if the window then covers the
    // anchor.
    if (placed.bottom() > screen.bottom())
        placed.moveTop(std::max(anchor.top() - size.height(), screen.top()));
    if (placed.right() > screen.right())
        placed.moveRight(screen.right() - SideMargin);
    // Checked last, so that a window wider than the screen shows its left edge.
    if (placed.left() < screen.left())
        placed.moveLeft(screen.left() + SideMargin);
    return placed.topLeft();
}

void PlaceAtAnchor(QWidget& window, const QRect& anchor)
{
    if (anchor.isNull())
        return;
    // Null when the anchor's centre lies on no screen.
    const QScreen* screen = QGuiApplication::screenAt(anchor.center());
    if (!screen)
        screen = window.screen();

    // The window has no frame to measure before it is shown.
    const QSize titleBar(0, window.style()->pixelMetric(QStyle::PM_TitleBarHeight));
    window.adjustSize();
    window.move(PositionAtAnchor(window.size() + titleBar, anchor, screen->availableGeometry()));
}
