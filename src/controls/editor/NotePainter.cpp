/*
 * Paints the visible lines of a note in up to two passes: the whole line in the normal text
 * colour, then its selected part again over the highlight. Both passes use the same routine with
 * the same runs, so the letters of the second fall exactly on those of the first. Text being
 * composed is painted by a separate call, which has to come after the lines because it covers
 * them.
 */
#include "controls/editor/NotePainter.h"

#include "controls/editor/EditorDocument.h"
#include "controls/editor/WrappedNote.h"

#include <QPainter>

// The ascent is read here once, so the painter must have its font before this object is made.
// Painter and document are held by reference and must outlive it.
NotePainter::NotePainter(QPainter& painter, const EditorDocument& document, const QPalette& palette, int rowHeight)
    : m_painter(painter)
    , m_document(document)
    , m_palette(palette)
    , m_rowHeight(rowHeight)
    , m_ascent(painter.fontMetrics().ascent())
{
    m_painter.setLayoutDirection(Qt::LeftToRight);
}

void NotePainter::DrawLines() const
{
    const EditorCaret& caret = m_document.Caret();
    // The line after the last whole one shows in part.
    const int lastLine = std::min(caret.LastVisibleLine() + 1, m_document.Store().LineCount() - 1);
    for (int line = caret.TopLine(); line <= lastLine; ++line) {
        const qreal top = (line - caret.TopLine()) * m_rowHeight;
        DrawText(line, top, m_palette.color(QPalette::Text));

        const QRectF selected = SelectedArea(line, top);
        if (selected.isEmpty())
            continue;
        // Saving and restoring keeps the clip of one line's selection from cutting off the lines
        // below it.
        m_painter.save();
        m_painter.setClipRect(selected, Qt::IntersectClip);
        m_painter.fillRect(selected, m_palette.highlight());
        DrawText(line, top, m_palette.color(QPalette::HighlightedText));
        m_painter.restore();
    }
}

void NotePainter::DrawPreedit(QPointF position, const QString& text) const
{
    if (text.isEmpty())
        return;
    const QRectF area(position, QSizeF(m_painter.fontMetrics().horizontalAdvance(text), m_rowHeight));
    m_painter.fillRect(area, m_palette.base());
    m_painter.setPen(m_palette.color(QPalette::Text));
    m_painter.drawText(QPointF(area.left(), area.top() + m_ascent), text);
    // The underline is raised by one unit so that it stays within the row.
    m_painter.drawLine(QLineF(area.bottomLeft(), area.bottomRight()).translated(0, -1));
}

void NotePainter::DrawText(int line, qreal top, const QColor& color) const
{
    const TextStore& store = m_document.Store();
    m_painter.setPen(color);
    for (const TextRun& run : SplitIntoRuns(store.Wrapper(), store.Text(store.LineContent(line)), store.Indent(line)))
        m_painter.drawText(QPointF(run.x, top + m_ascent), run.text);
}

QRectF NotePainter::SelectedArea(int line, qreal top) const
{
    const TextStore& store = m_document.Store();
    const TextRange whole = store.LineRange(line);
    const TextRange selection = m_document.Caret().Selection();
    const TextRange part{std::max(selection.start, whole.start), std::min(selection.end, whole.end)};
    if (part.Length() <= 0)
        return {};

    const qreal left = store.ColumnToX({line, part.start - whole.start});
    qreal right = store.ColumnToX({line, part.end - whole.start});
    if (part.end > store.LineContent(line).end)
        right += store.Wrapper().width(u" "); // A selected paragraph mark shows as a blank.
    return {left, top, right - left, qreal(m_rowHeight)};
}
