/*
 * Records the lines and icons drawn into an item, to be painted again or read back as strings.
 */
#include "viewkit/render/OXTextBuffer.h"

#include "ui/Icons.h"
#include "viewkit/render/TextMeasures.h"

#include <QPainter>

void OXTextBuffer::AppendText(Text text)
{
    // ReadString therefore never returns blank lines for empty texts.
    if (!text.text.isEmpty())
        m_texts.push_back(std::move(text));
}

void OXTextBuffer::AppendIcon(const QString& name, const QRect& rect, bool onLight)
{
    m_icons.push_back({name, rect, onLight});
}

void OXTextBuffer::Replay(QPainter& painter) const
{
    for (const Text& text : m_texts) {
        painter.setPen(text.color);
        TextMeasures::Draw(painter, text.rect.topLeft(), text.font, text.text);
    }
    // Icons are painted after the texts, so they cover them where they overlap, whatever the order
    // of appending.
    for (const Picture& icon : m_icons)
        (icon.onLight ? IconOnLight(icon.name) : Icon(icon.name)).paint(&painter, icon.rect);
}

QString OXTextBuffer::ReadString(FieldCode field) const
{
    QStringList lines;
    for (const Text& text : m_texts) {
        if (text.field == field)
            lines << text.text;
    }
    return lines.join('\n');
}

QStringList OXTextBuffer::IconNames() const
{
    QStringList names;
    for (const Picture& icon : m_icons)
        names << icon.name;
    return names;
}
