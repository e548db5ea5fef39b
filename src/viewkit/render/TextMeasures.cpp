#include "viewkit/render/TextMeasures.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <QThread>

namespace {

/// Some screens' worth of cut lines; beyond it the oldest fills are unlikely to come back.
constexpr qsizetype KeptElided = 4096;
/// Wide enough that no line wraps.
constexpr qreal UnboundedWidth = 1 << 22;

} // namespace

TextMeasures* TextMeasures::Kept()
{
    const QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread())
        return nullptr;
    static TextMeasures* const kept = new TextMeasures;
    // The kept fonts must go before the application does.
    static const QCoreApplication* clearedWith = nullptr;
    if (clearedWith != application) {
        qAddPostRoutine([] { kept->Clear(); });
        clearedWith = application;
    }
    return kept;
}

void TextMeasures::Clear()
{
    m_elided.clear();
    m_shaped.clear();
}

/// The text as a painter would lay it out, so that its glyphs stand where drawing the text would put them, and its
/// width is the one that the font's metrics give. A line separator in the text breaks it as drawing it would.
TextMeasures::Shaped TextMeasures::Shape(const QFont& font, const QString& text)
{
    QTextLayout layout(text, font);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    qreal top = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(UnboundedWidth);
        line.setPosition({0, top});
        top += line.height();
    }
    layout.endLayout();
    if (layout.lineCount() == 0)
        return {};
    const bool oneLine = layout.lineCount() == 1;
    const int width =
        oneLine ? qRound(layout.lineAt(0).horizontalAdvance()) : QFontMetrics(font).horizontalAdvance(text);
    return {width, layout.glyphRuns()};
}

TextMeasures::Shaped TextMeasures::ShapedLine(const QFont& font, const QString& text)
{
    TextMeasures* kept = Kept();
    if (!kept)
        return Shape(font, text);
    Key key{font, text};
    if (const Shaped* found = kept->m_shaped.object(key))
        return *found;
    Shaped shaped = Shape(font, text);
    kept->m_shaped.insert(std::move(key), new Shaped(shaped));
    return shaped;
}

int TextMeasures::Width(const QFont& font, const QString& text)
{
    return ShapedLine(font, text).width;
}

QString TextMeasures::Elided(const QFont& font, const QString& text, int width)
{
    TextMeasures* kept = Kept();
    if (!kept)
        return QFontMetrics(font).elidedText(text, Qt::ElideRight, width);
    Key key{font, text, width};
    if (const auto found = kept->m_elided.constFind(key); found != kept->m_elided.cend())
        return *found;
    if (kept->m_elided.size() >= KeptElided)
        kept->m_elided.clear();
    QString elided = QFontMetrics(font).elidedText(text, Qt::ElideRight, width);
    kept->m_elided.insert(std::move(key), elided);
    return elided;
}

void TextMeasures::Draw(QPainter& painter, QPointF topLeft, const QFont& font, const QString& text)
{
    for (const QGlyphRun& glyphs : ShapedLine(font, text).glyphs)
        painter.drawGlyphRun(topLeft, glyphs);
}
