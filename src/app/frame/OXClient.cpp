#include "app/frame/OXClient.h"

#include "app/Installation.h"
#include "os/Files.h"
#include "ui/Theme.h"

#include <QMdiSubWindow>
#include <QPainter>

OXClient::OXClient()
    : m_picture(FindFileIgnoringCase(FindProgramDirectory() + "/KVODSKTP.BMP"))
{
    setObjectName("client");
    setBackground(Theme::Desk);
}

void OXClient::ArrangeIcons()
{
    QPoint bottomLeft(0, viewport()->height());
    for (QMdiSubWindow* window : subWindowList()) {
        if (!window->isMinimized())
            continue;
        if (bottomLeft.x() > 0 && bottomLeft.x() + window->width() > viewport()->width())
            bottomLeft = {0, bottomLeft.y() - window->height()};
        window->move(bottomLeft.x(), bottomLeft.y() - window->height());
        bottomLeft.rx() += window->width();
    }
}

void OXClient::paintEvent(QPaintEvent* event)
{
    QMdiArea::paintEvent(event);
    if (m_picture.isNull())
        return;
    QRect place = m_picture.rect();
    place.moveCenter(viewport()->rect().center());
    QPainter(viewport()).drawPixmap(place, m_picture);
}
