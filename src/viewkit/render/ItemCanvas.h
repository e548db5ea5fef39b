// Sets texts and icons into the boxes of one item, and records them in its text buffer.
#pragma once

#include "viewkit/render/OXEntryLoc.h"

#include <QFontMetrics>

/// Writing goes to the present box, from left to right and line by line. What does not fit is cut with an ellipsis.
class ItemCanvas {
public:
    ItemCanvas(OXEntryLoc& item, const QFont& font);

    const OXEntryLoc& Item() const { return m_item; }
    const OXFieldLoc& Box() const { return m_box; }
    const QFont& ListFont() const { return m_listFont; }
    int LineHeight() const { return m_lineHeight; }
    int CharWidth() const { return m_charWidth; }

    /// Resets font and colour. A box that follows an inline one begins where that one's text ended.
    void BeginBox(const OXFieldLoc& box);
    /// Lets the present box reach down to that y.
    void ExtendBox(int bottom) { m_box.rect.setBottom(bottom); }
    void SetFont(const QFont& font) { m_font = font; }
    void SetColor(const QColor& color) { m_color = color; }

    /// `reserved` pixels stay free behind the text.
    void Write(const QString& text, int reserved = 0);
    void WriteCentered(const QString& text);
    /// Writes the whole words that fit, and returns the rest.
    QString WriteWords(const QString& text);
    /// Wraps the text over the lines that are left.
    void WriteParagraph(QString text);
    void WriteLines(const QStringList& lines, int indent = 0);
    void DrawIcon(const QString& name);
    void DrawCenteredIcon(const QString& name);
    int IconsWidth(qsizetype count) const;
    /// Closes the gap to the previous inline box.
    void JoinPrevious();
    void Skip(int pixels) { m_pen.rx() += pixels; }
    void NewLine(int indent = 0);

private:
    int RoomLeft() const { return m_box.rect.right() + 1 - m_pen.x(); }
    int LinesLeft() const { return (m_box.rect.bottom() + 1 - m_pen.y()) / m_lineHeight; }
    int IconSide() const { return m_lineHeight - 2; }
    int FirstLineTop() const;
    void Append(const QString& text, int width);
    QColor ReadableColour() const;

    OXEntryLoc& m_item;
    QFont m_listFont;
    int m_lineHeight;
    int m_charWidth;

    OXFieldLoc m_box;
    QFont m_font;
    QColor m_color;
    QPoint m_pen;
    int m_inlineEnd = 0; ///< Where the last text of the present run of inline boxes ends.
    int m_inlineGap = 0;
};
