#include "ui/Icons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace {

constexpr int CursorSize = 32;
constexpr qreal DisabledOpacity = 0.35;

QPixmap Render(const QString& path, QSize size, bool enabled)
{
    const QString key = QString("%1 %2x%3 %4").arg(path).arg(size.width()).arg(size.height()).arg(enabled);
    QPixmap pixmap;
    if (size.isEmpty() || QPixmapCache::find(key, &pixmap))
        return pixmap;

    pixmap = QPixmap(size);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(path);
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    if (!enabled) {
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.fillRect(pixmap.rect(), QColor::fromRgbF(0, 0, 0, DisabledOpacity));
    }
    painter.end();
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

/// Reads its file only when it is first drawn, which keeps hundreds of menu icons out of the start-up time.
class SvgIconEngine : public QIconEngine {
public:
    explicit SvgIconEngine(QString path)
        : m_path(std::move(path))
    {
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        return Render(m_path, size, mode != QIcon::Disabled);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {{SmallIconSize, SmallIconSize}, {LargeIconSize, LargeIconSize}, {2 * LargeIconSize, 2 * LargeIconSize}};
    }

    QIconEngine* clone() const override { return new SvgIconEngine(m_path); }

private:
    QString m_path;
};

} // namespace

QIcon Icon(const QString& name)
{
    return name.isEmpty() ? QIcon() : QIcon(new SvgIconEngine(":/icons/" + name + ".svg"));
}

QCursor Cursor(const QString& name, QPoint hotSpot)
{
    const qreal ratio = qApp->devicePixelRatio();
    QPixmap pixmap = Render(":/cursors/" + name + ".svg", QSize(CursorSize, CursorSize) * ratio, true);
    pixmap.setDevicePixelRatio(ratio);
    return QCursor(pixmap, hotSpot.x(), hotSpot.y());
}
