/*
 * Paints the desk behind the views and arranges them on request. The background follows the theme
 * when the palette changes, and a picture, if one was loaded, is drawn over it. Both arranging
 * methods measure the viewport and work only on subwindows in the state they are meant for.
 */
#include "app/frame/OXClient.h"

#include "os/Files.h"
#include "os/Installation.h"
#include "ui/Theme.h"

#include <QMdiSubWindow>
#include <QPainter>
#include <QStyle>

OXClient::OXClient()
    : m_picture(FindFileIgnoringCase(FindProgramDirectory() + "/KVODSKTP.BMP"))
{
    setObjectName("client");
    setBackground(Theme::Desk());
}

void OXClient::changeEvent(QEvent* event)
{
    QMdiArea::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        setBackground(Theme::Desk());
}

void OXClient::Cascade()
{
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : subWindowList(QMdiArea::StackingOrder)) {
        // Minimized and hidden windows neither move nor count towards the offset.
        if (!window->isMinimized() && !window->isHidden())
            windows.append(window);
    }
    if (windows.isEmpty())
        return;
    // With three windows, a title bar of 24 and a desk of 1000 by 700, the offset is 48 and each
    // window is 952 by 652. The last one starts at 48, 48 and so ends exactly at 1000, 700.
    const int step = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, windows.first());
    const int offset = step * int(windows.size() - 1);
    const QSize size = viewport()->size().shrunkBy({0, 0, offset, offset});
    QPoint topLeft(0, 0);
    // Taken from the bottom up, so the views keep their order and the active one, on top, comes last.
    for (QMdiSubWindow* window : windows) {
        if (window->isMaximized())
            window->showNormal();
        // A window that needs more room than its share keeps its minimum size and may reach past
        // the edge.
        window->setGeometry({topLeft, size.expandedTo(window->minimumSizeHint())});
        window->raise();
        topLeft += QPoint(step, step);
    }
}

void OXClient::ArrangeIcons()
{
    QPoint bottomLeft(0, viewport()->height());
    for (QMdiSubWindow* window : subWindowList()) {
        if (!window->isMinimized())
            continue;
        // Starts a new row above when the next window would not fit. The test for x above 0 keeps
        // a window wider than the desk from leaving an empty row.
        if (bottomLeft.x() > 0 && bottomLeft.x() + window->width() > viewport()->width())
            bottomLeft = {0, bottomLeft.y() - window->height()};
        window->move(bottomLeft.x(), bottomLeft.y() - window->height());
        bottomLeft.rx() += window->width();
    }
}

void OXClient::paintEvent(QPaintEvent* event)
{
    // The base class paints the background first; the other way round it would cover the picture.
    QMdiArea::paintEvent(event);
    if (m_picture.isNull())
        return;
    QRect place = m_picture.rect();
    place.moveCenter(viewport()->rect().center());
    QPainter(viewport()).drawPixmap(place, m_picture);
}
