#include "viewkit/render/TextMeasures.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QThread>

namespace {

/// Some screens' worth of lines; beyond it the oldest fills are unlikely to come back.
constexpr qsizetype KeptMeasures = 4096;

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
    m_widths.clear();
    m_elided.clear();
    m_layouts.clear();
}

void TextMeasures::MakeRoom()
{
    if (m_widths.size() + m_elided.size() >= KeptMeasures)
        Clear();
}

int TextMeasures::Width(const QFont& font, const QString& text)
{
    TextMeasures* kept = Kept();
    if (!kept)
        return QFontMetrics(font).horizontalAdvance(text);
    Key key{font, text};
    if (const auto found = kept->m_widths.constFind(key); found != kept->m_widths.cend())
        return *found;
    kept->MakeRoom();
    const int width = QFontMetrics(font).horizontalAdvance(text);
    kept->m_widths.insert(std::move(key), width);
    return width;
}

QString TextMeasures::Elided(const QFont& font, const QString& text, int width)
{
    TextMeasures* kept = Kept();
    if (!kept)
        return QFontMetrics(font).elidedText(text, Qt::ElideRight, width);
    Key key{font, text, width};
    if (const auto found = kept->m_elided.constFind(key); found != kept->m_elided.cend())
        return *found;
    kept->MakeRoom();
    QString elided = QFontMetrics(font).elidedText(text, Qt::ElideRight, width);
    kept->m_elided.insert(std::move(key), elided);
    return elided;
}

QStaticText TextMeasures::LaidOut(const QFont& font, const QString& text)
{
    QStaticText layout(text);
    layout.setTextFormat(Qt::PlainText);
    TextMeasures* kept = Kept();
    if (!kept) {
        layout.prepare(QTransform(), font);
        return layout;
    }
    Key key{font, text};
    if (const QStaticText* found = kept->m_layouts.object(key))
        return *found;
    layout.prepare(QTransform(), font);
    kept->m_layouts.insert(std::move(key), new QStaticText(layout));
    return layout;
}
