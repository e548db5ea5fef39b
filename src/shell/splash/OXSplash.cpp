/*
 * Shows a frameless window with a logo on the left and free space for a dialog on the right. All
 * positions are in the units of a fixed design size, and the painter scales them to the real
 * window. A dialog first calls MakeRoomFor(), which may enlarge and move the window, and then
 * DialogArea(), which depends on the result. DrawAnimationFrame() only stores a frame number and
 * asks for a repaint; paintEvent() turns that number into a picture.
 */
#include "shell/splash/OXSplash.h"

#include "os/Files.h"
#include "os/Paths.h"
#include "ui/Icons.h"
#include "ui/Theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <cmath>
#include <numbers>

namespace {

/// Positions are given for a window of this size, and grow with the desktop's font.
constexpr QSize DesignSize{630, 483};
constexpr int DesignFontHeight = 16;
constexpr QRect LogoArea{0, 0, 380, 483};
/// A dialog beside the logo stands 400 pixels right of the window's left edge and 10 below its top.
constexpr QRect DialogPlace{400, 10, 220, 463};
constexpr QRect BookArea{40, 80, 300, 220};
constexpr QRect NameArea{0, 325, 380, 55};
constexpr QRect SubtitleArea{0, 378, 380, 36};
constexpr int NamePixelSize = 46;
constexpr int SubtitlePixelSize = 22;

/// The page that turns: its edge at the rings, its width, and how far its outer edge rises on the way.
constexpr QLineF Spine{190, 96, 190, 284};
constexpr qreal PageWidth = 132;
constexpr qreal PageLift = 26;

OXSplash* currentSplash = nullptr;

// The size is in design units, not points, so the text grows with the window like the rest of the
// logo.
void DrawTitle(QPainter& painter, const QRect& area, const QString& text, int pixelSize, QFont::Weight weight)
{
    QFont font = painter.font();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    painter.setFont(font);
    painter.drawText(area, Qt::AlignCenter, text);
}

} // namespace

OXSplash::OXSplash(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_customLogo(FindFileIgnoringCase(Paths::ProgramDirectory() + "/KVOLOGO.BMP"))
{
    setObjectName("KVOSplash");
    setWindowTitle("KVOSplash");
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Closing the splash as the last window must not end the application.
    setAttribute(Qt::WA_QuitOnClose, false);
    // A font 24 pixels high gives 24 / 16 = 1.5, and so a width of 945. A smaller font leaves the
    // design size as it is.
    setFixedSize(DesignSize * std::max(1.0, qreal(fontMetrics().height()) / DesignFontHeight));
    move(screen()->availableGeometry().center() - rect().center());
    currentSplash = this;
    show();
}

OXSplash::~OXSplash()
{
    // A newer splash may have taken over the pointer, and must stay registered when an older one
    // goes.
    if (currentSplash == this)
        currentSplash = nullptr;
}

OXSplash* OXSplash::Current()
{
    return currentSplash;
}

void OXSplash::MakeRoomFor(QSize dialog)
{
    // The largest ratio wins, which keeps the proportions. A dialog 330 wide needs 330 / 220 =
    // 1.5, and so a window 945 wide.
    const qreal scale = std::max({qreal(width()) / DesignSize.width(), qreal(dialog.width()) / DialogPlace.width(),
                                  qreal(dialog.height()) / DialogPlace.height()});
    const QSize size(int(std::ceil(DesignSize.width() * scale)), int(std::ceil(DesignSize.height() * scale)));
    if (size.width() <= width() && size.height() <= height())
        return;
    // Resizing keeps the top left corner, so the centre has to be noted before it.
    const QPoint centre = geometry().center();
    setFixedSize(size);
    move(centre - rect().center());
}

QRect OXSplash::DialogArea() const
{
    // The width alone gives the scale, because both dimensions are always resized by the same
    // factor.
    const qreal scale = qreal(width()) / DesignSize.width();
    return {mapToGlobal(DialogPlace.topLeft() * scale), DialogPlace.size() * scale};
}

void OXSplash::DrawAnimationFrame(int frame)
{
    m_frame = frame;
    update();
}

void OXSplash::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::Face());
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // From here on, drawing is in design units, until restore() returns to widget pixels for the
    // border.
    painter.setWindow({{}, DesignSize});
    if (IsAnimated()) {
        PaintLogo(painter);
    } else {
        // A custom logo keeps its own size in design units, centred where the built-in one would
        // be.
        QRect place({}, m_customLogo.size());
        place.moveCenter(LogoArea.center());
        painter.drawPixmap(place, m_customLogo);
    }
    painter.restore();
    painter.setPen(Theme::Heading());
    // The outline of a rectangle falls one pixel outside its right and bottom edges, so it is
    // shrunk to stay visible.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void OXSplash::PaintLogo(QPainter& painter) const
{
    QLinearGradient cover(LogoArea.topLeft(), LogoArea.bottomRight());
    cover.setColorAt(0, Theme::Light::Highlight);
    cover.setColorAt(1, Theme::Cover.darker());
    painter.fillRect(LogoArea, cover);

    Icon("splash-book").paint(&painter, BookArea);
    if (m_frame > 0)
        PaintTurningPage(painter);

    painter.setPen(Theme::Light::Paper);
    DrawTitle(painter, NameArea, "Kelvane", NamePixelSize, QFont::Bold);
    painter.setPen(Theme::Amber);
    DrawTitle(painter, SubtitleArea, "Organizer 2.1", SubtitlePixelSize, QFont::Normal);
}

void OXSplash::PaintTurningPage(QPainter& painter) const
{
    // The angle runs from 0 (page flat on the right) towards pi (flat on the left). At frame 10 of
    // 20 it is pi / 2: the outer edge stands over the spine, 26 units higher, as negative y points
    // up.
    const qreal angle = std::numbers::pi * m_frame / AnimationFrames;
    const QPointF outward(PageWidth * std::cos(angle), -PageLift * std::sin(angle));
    // The control point lies halfway out but at the full lift, which bends the page upwards.
    const QPointF curl(outward.x() / 2, outward.y());

    QPainterPath page(Spine.p1());
    page.quadTo(Spine.p1() + curl, Spine.p1() + outward);
    page.lineTo(Spine.p2() + outward);
    page.quadTo(Spine.p2() + curl, Spine.p2());
    page.closeSubpath();
    painter.setPen(Theme::Light::Border);
    painter.setBrush(Theme::Light::ShadedPaper);
    painter.drawPath(page);
}
