/*
 * Lines, fills and texts are collected in one list in the order of the Add calls, and Paint
 * replays them in that order, so what is added later covers what lies beneath it. Texts are
 * shortened and placed when they are added, which leaves only the drawing to Paint. Place shifts
 * another page's items and appends them. The Take functions divide an area into strips by moving
 * one of its edges.
 */
#include "report/page/ReportPage.h"

#include <QPainter>

namespace {

struct ItemMover {
    void operator()(ReportPage::Line& item) const { item.line.translate(offset); }
    void operator()(ReportPage::Fill& item) const { item.rect.translate(offset); }
    void operator()(ReportPage::Text& item) const { item.baseline += offset; }

    QPointF offset;
};

struct ItemPainter {
    void operator()(const ReportPage::Line& item) const
    {
        UsePen(item.stroke.color, item.stroke.width);
        painter.drawLine(item.line);
    }

    void operator()(const ReportPage::Fill& item) const { painter.fillRect(item.rect, item.color); }

    void operator()(const ReportPage::Text& item) const
    {
        // A text has no stroke width, so the present one is passed on and only a change of color
        // sets a new pen.
        UsePen(item.color, painter.pen().widthF());
        if (painter.font() != item.font.Font())
            painter.setFont(item.font.Font());
        painter.drawText(item.baseline, item.text);
    }

    void UsePen(QColor color, qreal width) const
    {
        if (painter.pen().color() != color || painter.pen().widthF() != width)
            painter.setPen(QPen(color, width));
    }

    QPainter& painter;
};

} // namespace

void ReportPage::AddLine(QPointF from, QPointF to, Stroke stroke)
{
    m_items.emplace_back(Line{{from, to}, stroke});
}

void ReportPage::AddFrame(const QRectF& rect, Stroke stroke)
{
    AddLine(rect.topLeft(), rect.topRight(), stroke);
    AddLine(rect.topRight(), rect.bottomRight(), stroke);
    AddLine(rect.bottomRight(), rect.bottomLeft(), stroke);
    AddLine(rect.bottomLeft(), rect.topLeft(), stroke);
}

void ReportPage::AddFill(const QRectF& rect, QColor color)
{
    m_items.emplace_back(Fill{rect, color});
}

void ReportPage::AddText(const QRectF& box, const QString& text, const ReportFont& font, Qt::Alignment alignment,
                         QColor color)
{
    const QString shown = font.Elide(text, box.width());
    // Measured after shortening. A text 400 wide in a box of 1000 leaves 600, so it starts 600
    // further right, or 300 when centered.
    const qreal spare = box.width() - font.WidthOfText(shown);
    qreal x = box.left();
    if (alignment.testFlag(Qt::AlignRight))
        x += spare;
    else if (alignment.testFlag(Qt::AlignHCenter))
        x += spare / 2;
    AddTextAt({x, box.center().y() - font.Height() / 2}, shown, font, color);
}

void ReportPage::AddTextAt(QPointF topLeft, const QString& text, const ReportFont& font, QColor color)
{
    // The ascent leads from the top of the line down to the baseline, where QPainter starts a
    // text.
    if (!text.isEmpty())
        m_items.emplace_back(Text{topLeft + QPointF(0, font.Ascent()), text, font, color});
}

void ReportPage::Place(ReportPage page, QPointF offset)
{
    // The page came by value, so its items can be shifted and moved out without touching a copy
    // that the caller keeps.
    for (Item& item : page.m_items) {
        std::visit(ItemMover{offset}, item);
        m_items.push_back(std::move(item));
    }
}

void ReportPage::Paint(QPainter& painter) const
{
    for (const Item& item : m_items)
        std::visit(ItemPainter{painter}, item);
}

QRectF TakeTop(QRectF& area, qreal height)
{
    const QRectF strip(area.left(), area.top(), area.width(), height);
    // setTop moves only the upper edge, so the area loses the strip's height: 200 taken off 0 to
    // 1000 leaves 200 to 1000.
    area.setTop(strip.bottom());
    return strip;
}

QRectF TakeBottom(QRectF& area, qreal height)
{
    const QRectF strip(area.left(), area.bottom() - height, area.width(), height);
    area.setBottom(strip.top());
    return strip;
}

QRectF TakeLeft(QRectF& area, qreal width)
{
    const QRectF strip(area.left(), area.top(), width, area.height());
    area.setLeft(strip.right());
    return strip;
}

QRectF TakeRight(QRectF& area, qreal width)
{
    const QRectF strip(area.right() - width, area.top(), width, area.height());
    area.setRight(strip.left());
    return strip;
}
