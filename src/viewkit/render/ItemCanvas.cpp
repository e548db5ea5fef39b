/*
 * Turns the texts and icons of one item into positioned records in its text buffer. BeginBox must
 * come before any writing: it moves the pen into the box and resets font and colour, and each
 * write then advances the pen. Everything that puts down text ends in Append, which also notes
 * where the text ended, so that a following inline box can start there. Text too wide for its line
 * is elided or wrapped, while an icon that does not fit is left out.
 */
#include "viewkit/render/ItemCanvas.h"

#include "ui/Theme.h"
#include "viewkit/render/Fonts.h"
#include "viewkit/render/TextMeasures.h"

#include <QTextLayout>

namespace {

constexpr int IconGap = 2;

/// The number of characters on the first line; 0 when not even the first word fits.
int FittingLength(const QString& text, const QFont& font, int width, QTextOption::WrapMode wrap)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(wrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(width);
    // With WordWrap a first word wider than the line still lands on it whole, so only the natural
    // width shows that it does not fit.
    const int length = line.naturalTextWidth() <= width ? line.textLength() : 0;
    layout.endLayout();
    return length;
}

} // namespace

ItemCanvas::ItemCanvas(OXEntryLoc& item, const QFont& font)
    : m_item(item)
    , m_listFont(font)
    , m_lineHeight(TextLineHeight(font))
    , m_charWidth(QFontMetrics(font).averageCharWidth())
{
    // Drawing an item again replaces its earlier texts instead of adding to them.
    m_item.texts = {};
}

void ItemCanvas::BeginBox(const OXFieldLoc& box)
{
    // A run of inline boxes goes on only on the same top edge; a box on another row starts at its
    // own left.
    const bool continues = m_box.isInline && box.rect.top() == m_box.rect.top();
    if (!continues) {
        m_inlineEnd = box.rect.left();
        m_inlineGap = 0;
    }

    m_box = box;
    // If the last text ended at 40 and a character is 6 wide, this box starts at 46. A box that
    // wrote no text moves neither value, so no double gap arises.
    m_box.rect.setLeft(m_inlineEnd + m_inlineGap);
    if (box.isInline)
        m_box.rect.setRight(m_item.rect.right() - HorizontalMargin);
    m_pen = m_box.rect.topLeft();
    m_font = m_listFont;
    m_color = box.text.isValid() ? box.text : Theme::Heading();
}

QColor ItemCanvas::ReadableColour() const
{
    // The desktop's ink on the desktop's paper stays as it is. A column's or a mark's own colour stays where it
    // reads on its box, and elsewhere gives way to one that does.
    if (!m_box.background.isValid() && (m_color == Theme::Ink() || m_color == Theme::FaintInk()))
        return m_color;
    return Theme::Legible(m_color, m_box.background.isValid() ? m_box.background : Theme::Paper());
}

void ItemCanvas::JoinPrevious()
{
    if (m_box.isInline)
        m_pen.setX(m_inlineEnd);
}

void ItemCanvas::NewLine(int indent)
{
    m_pen = {m_box.rect.left() + indent, m_pen.y() + m_lineHeight};
}

void ItemCanvas::Append(const QString& text, int width)
{
    if (text.isEmpty())
        return;
    m_item.texts.AppendText({m_box.key, QRect(m_pen, QSize(width, m_lineHeight)), text, m_font, ReadableColour()});
    Skip(width);
    m_inlineEnd = m_pen.x();
    m_inlineGap = m_charWidth;
}

void ItemCanvas::Write(const QString& text, int reserved)
{
    if (text.isEmpty() || LinesLeft() < 1)
        return;
    // A line counts only when its full height fits: with 35 pixels left and lines of 18, LinesLeft
    // gives 1.
    const int room = RoomLeft() - reserved;
    if (const int width = TextMeasures::Width(m_font, text); width <= room) {
        Append(text, width);
        return;
    }
    const QString cut = TextMeasures::Elided(m_font, text, room);
    Append(cut, TextMeasures::Width(m_font, cut));
}

/// A box that fills the item's height has no padding of its own, so it borrows that of its neighbours.
int ItemCanvas::FirstLineTop() const
{
    return m_box.rect.top() + m_box.rect.height() % m_lineHeight / 2;
}

void ItemCanvas::WriteCentered(const QString& text)
{
    // A word that is a little too wide for its narrow column is set smaller, not cut.
    const int room = m_box.rect.width() - IconGap;
    const int naturalWidth = TextMeasures::Width(m_font, text);
    const int ascent = QFontMetrics(m_font).ascent();
    // Text 40 wide in a room of 30 takes a 12 pixel font down to 9. QFontInfo is asked because a
    // QFont set in points reports a pixel size of -1.
    if (naturalWidth > room && room > 0)
        m_font.setPixelSize(std::max(QFontInfo(m_font).pixelSize() * room / naturalWidth, 1));

    const QFontMetrics metrics(m_font);
    const int width = TextMeasures::Width(m_font, text);
    // The ascent taken before shrinking keeps smaller words on the same baseline as full-sized
    // ones.
    m_pen = {m_box.rect.left() + (m_box.rect.width() - width) / 2, FirstLineTop() + ascent - metrics.ascent()};
    Append(text, width);
}

QString ItemCanvas::WriteWords(const QString& text)
{
    // When not even the first word fits, the length is 0: nothing is written and the whole text
    // goes back to the caller.
    const int length = FittingLength(text, m_font, RoomLeft(), QTextOption::WordWrap);
    Write(text.left(length).trimmed());
    return text.mid(length).trimmed();
}

void ItemCanvas::WriteParagraph(QString text)
{
    // The last line is left to the final Write, which elides what remains. NewLine ends the loop
    // even in a box too narrow for a single character.
    while (LinesLeft() > 1 && TextMeasures::Width(m_font, text) > RoomLeft()) {
        const int length = FittingLength(text, m_font, RoomLeft(), QTextOption::WrapAtWordBoundaryOrAnywhere);
        Write(text.left(length).trimmed());
        text = text.mid(length);
        NewLine();
    }
    Write(text);
}

void ItemCanvas::WriteLines(const QStringList& lines, int indent)
{
    for (const QString& line : lines) {
        Write(line);
        // The indent applies from the second line on; the first starts wherever the pen stands.
        NewLine(indent);
    }
}

int ItemCanvas::IconsWidth(qsizetype count) const
{
    return static_cast<int>(count) * (IconSide() + IconGap);
}

void ItemCanvas::DrawIcon(const QString& name)
{
    if (RoomLeft() < IconSide() || LinesLeft() < 1)
        return;
    const bool onLight = m_box.background.isValid() && !Theme::IsDark(m_box.background);
    m_item.texts.AppendIcon(name, QRect(m_pen, QSize(IconSide(), IconSide())), onLight);
    Skip(IconsWidth(1));
}

void ItemCanvas::DrawCenteredIcon(const QString& name)
{
    m_pen = {m_box.rect.left() + (m_box.rect.width() - IconSide()) / 2, FirstLineTop()};
    DrawIcon(name);
}
