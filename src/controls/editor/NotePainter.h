// Draws the visible lines of a note with their selection.
#pragma once

#include <QPalette>
#include <QRectF>

class EditorDocument;
class QPainter;

/// Paints with the painter's font, in coordinates whose origin is the left end of the first visible line.
class NotePainter {
public:
    NotePainter(QPainter& painter, const EditorDocument& document, const QPalette& palette, int rowHeight);

    void DrawLines() const;
    /// Text that an input method is still composing. It covers what lies at `position`.
    void DrawPreedit(QPointF position, const QString& text) const;

private:
    void DrawText(int line, qreal top, const QColor& color) const;
    QRectF SelectedArea(int line, qreal top) const;

    QPainter& m_painter;
    const EditorDocument& m_document;
    QPalette m_palette;
    int m_rowHeight;
    int m_ascent;
};
