// A page as a list of lines, boxes and texts, which is replayed alike on the screen, on a printer and in a file.
#pragma once

#include "report/page/Inks.h"
#include "report/page/ReportFont.h"

#include <QLineF>
#include <QRectF>

#include <variant>
#include <vector>

class QPainter;

class ReportPage {
public:
    struct Line {
        QLineF line;
        Stroke stroke;
    };
    struct Fill {
        QRectF rect;
        QColor color;
    };
    struct Text {
        QPointF baseline;
        QString text;
        ReportFont font;
        QColor color;
    };
    using Item = std::variant<Line, Fill, Text>;

    void AddLine(QPointF from, QPointF to, Stroke stroke);
    void AddFrame(const QRectF& rect, Stroke stroke);
    void AddFill(const QRectF& rect, QColor color);
    /// One line of text, in the middle of the box's height and shortened to its width.
    void AddText(const QRectF& box, const QString& text, const ReportFont& font,
                 Qt::Alignment alignment = Qt::AlignLeft, QColor color = Ink::Black);
    /// One line of text whose top left corner is given.
    void AddTextAt(QPointF topLeft, const QString& text, const ReportFont& font, QColor color = Ink::Black);
    /// Takes over what is on another page, with that page's corner at `offset`.
    void Place(ReportPage page, QPointF offset);

    const std::vector<Item>& Items() const { return m_items; }
    /// The painter's unit must be a thousandth of an inch.
    void Paint(QPainter& painter) const;

private:
    std::vector<Item> m_items;
};

/// These cut a strip off an area, and give the strip.
QRectF TakeTop(QRectF& area, qreal height);
QRectF TakeBottom(QRectF& area, qreal height);
QRectF TakeLeft(QRectF& area, qreal width);
QRectF TakeRight(QRectF& area, qreal width);
