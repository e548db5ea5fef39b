#include "ui/Icons.h"

#include "ui/Theme.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace {

constexpr int CursorSize = 32;
constexpr qreal DisabledOpacity = 0.35;
/// The style keeps the pixmaps of its buttons and frames under keys that hold their widget's palette, and each new
/// widget of a window has a palette of its own: each view that opens adds its pixmaps anew, and those of the views
/// that closed are never drawn again. Left at Qt's 10 MiB, the cache grows by that much and more over a session in
/// which the views open and close (it counts each small pixmap as 1 KiB, and not its key); the twelve views add some
/// 150 KiB to it each time that they open.
constexpr int PixmapCacheKiB = 1024;

/// On a dark palette an icon's ink and paper change places, so that its outlines stay in sight; its colours stay.
QByteArray ReadForDarkPalette(const QString& path)
{
    struct Swap {
        const char* light;
        const char* dark;
    };
    static constexpr Swap Swaps[] = {
        {"#33404d", "#d5dbe2"}, // ink
        {"#222b35", "#e8e6e1"}, // deep ink
        {"#6f7882", "#9aa2ab"}, // faint ink
        {"#fffdf7", "#3b4048"}, // paper
        {"#e9e5d8", "#4a4e55"}, // shaded paper
        {"#cfe0f5", "#34506f"}, // pale blue
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray svg = file.readAll();
    for (const Swap& swap : Swaps)
        svg.replace(swap.light, swap.dark);
    return svg;
}

QPixmap Render(const QString& path, QSize size, bool enabled, bool forDarkPalette)
{
    const QString key =
        QString("%1 %2x%3 %4 %5").arg(path).arg(size.width()).arg(size.height()).arg(enabled).arg(forDarkPalette);
    QPixmap pixmap;
    if (size.isEmpty() || QPixmapCache::find(key, &pixmap))
        return pixmap;

    pixmap = QPixmap(size);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer;
    if (forDarkPalette)
        renderer.load(ReadForDarkPalette(path));
    else
        renderer.load(path);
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
    SvgIconEngine(QString path, bool onLight)
        : m_path(std::move(path))
        , m_onLight(onLight)
    {
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        return Render(m_path, size, mode != QIcon::Disabled, Theme::IsDark() && !m_onLight && !IsPicture());
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {{SmallIconSize, SmallIconSize}, {LargeIconSize, LargeIconSize}, {2 * LargeIconSize, 2 * LargeIconSize}};
    }

    QIconEngine* clone() const override { return new SvgIconEngine(m_path, m_onLight); }

private:
    /// The organizer's own pictures, which look the same on any palette, as its name does.
    bool IsPicture() const { return m_path.endsWith("/kelvane.svg") || m_path.contains("/splash-"); }

    QString m_path;
    bool m_onLight;
};

} // namespace

void LimitPixmapCache()
{
    QPixmapCache::setCacheLimit(PixmapCacheKiB);
}

QIcon Icon(const QString& name)
{
    return name.isEmpty() ? QIcon() : QIcon(new SvgIconEngine(":/icons/" + name + ".svg", false));
}

QIcon IconOnLight(const QString& name)
{
    return name.isEmpty() ? QIcon() : QIcon(new SvgIconEngine(":/icons/" + name + ".svg", true));
}

QCursor Cursor(const QString& name, QPoint hotSpot)
{
    const qreal ratio = qApp->devicePixelRatio();
    QPixmap pixmap = Render(":/cursors/" + name + ".svg", QSize(CursorSize, CursorSize) * ratio, true, false);
    pixmap.setDevicePixelRatio(ratio);
    return QCursor(pixmap, hotSpot.x(), hotSpot.y());
}
