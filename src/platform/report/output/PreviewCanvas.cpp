/*
 * Paints a white sheet with its shadow in the middle of the widget, and lets the side in view draw
 * itself on it in report units. The zoom sets both the scale and the least size of the widget.
 */
#include "report/output/PreviewCanvas.h"

#include "report/Lengths.h"
#include "report/page/ReportPage.h"
#include "ui/Theme.h"

#include <QPainter>

namespace {

constexpr QSize Surround{32, 32};
constexpr QPointF ShadowOffset{3, 3};
constexpr QColor Shadow{0, 0, 0, 70};

} // namespace

PreviewCanvas::PreviewCanvas(QSizeF sheetSize)
    : m_sheetSize(sheetSize)
{
}

void PreviewCanvas::ShowSide(const ReportPage& side)
{
    m_side = &side;
    update();
}

void PreviewCanvas::SetZoom(qreal zoom)
{
    m_zoom = zoom;
    // Zoom 0 leaves only the surround as the minimum, so the widget can shrink to the room it is
    // given.
    setMinimumSize((TrueSize() * zoom).toSize() + Surround);
    update();
}

QSizeF PreviewCanvas::TrueSize() const
{
    return m_sheetSize * logicalDpiX() / UnitsPerInch;
}

qreal PreviewCanvas::ShownZoom() const
{
    if (m_zoom > 0)
        return m_zoom;
    // The surround comes off first, which keeps the shadow and a strip of desk in view around a
    // fitted sheet.
    return TrueSize().scaled(size() - Surround, Qt::KeepAspectRatio).width() / TrueSize().width();
}

void PreviewCanvas::paintEvent(QPaintEvent*)
{
    QRectF sheet({}, TrueSize() * ShownZoom());
    sheet.moveCenter(QRectF(rect()).center());

    QPainter painter(this);
    painter.fillRect(rect(), Theme::Desk());
    painter.fillRect(sheet.translated(ShadowOffset), Shadow);
    painter.fillRect(sheet, Qt::white);
    if (!m_side)
        return;
    const qreal scale = sheet.width() / m_sheetSize.width();
    painter.setClipRect(sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(sheet.topLeft());
    painter.scale(scale, scale);
    m_side->Paint(painter);
}
