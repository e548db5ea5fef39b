/*
 * Text widths are sums of single character widths, each measured once and then kept in a Metrics
 * object that copies of a font share. WidthOfText and FittingLength walk a text character by
 * character through that store, and Elide and Wrap cut texts at the length that FittingLength
 * gives. Scaled and Bold build a new font, which starts with nothing measured.
 */
#include "report/page/ReportFont.h"

#include "report/Lengths.h"

#include <QFontMetricsF>

#include <array>
#include <unordered_map>

namespace {

constexpr QChar Ellipsis = u'…';
constexpr qreal Unmeasured = -1;
/// Widths are added up in different orders, so a text may miss its own width by a rounding error.
constexpr qreal Tolerance = 0.01;
constexpr char16_t RunningText[] = u"the letters of a plain sentence like this one are as frequent as in most notes";

QFont PaperFont(const QFont& face, qreal points)
{
    QFont font(face.family());
    font.setWeight(face.weight());
    font.setItalic(face.italic());
    // A pixel stands for a thousandth of an inch, so 12 points, a sixth of an inch, become 167. Qt
    // takes no pixel size below 1.
    font.setPixelSize(std::max(1, qRound(FromPoints(points))));
    font.setHintingPreference(QFont::PreferNoHinting);
    // Without kerning and ligatures a text is as wide as the sum of its characters.
    font.setKerning(false);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

/// Takes a surrogate pair as one.
QStringView CharacterAt(QStringView text, qsizetype index)
{
    // A high surrogate at the very end has no partner and counts as one unit, so that the slice
    // stays inside the text.
    const bool isPair = text[index].isHighSurrogate() && index + 1 < text.size();
    return text.sliced(index, isPair ? 2 : 1);
}

} // namespace

struct ReportFont::Metrics {
    Metrics(const QFont& face, qreal points)
        : points(points)
        , font(PaperFont(face, points))
        , measure(font)
        , height(measure.lineSpacing())
        , ascent(measure.ascent() + measure.leading() / 2)
    {
        latin.fill(Unmeasured);
    }

    qreal Width(QStringView character)
    {
        const char16_t code = character.front().unicode();
        // The reference points into the store, so the assignment below also keeps the width for
        // the next call.
        qreal& width =
            code < latin.size() ? latin[code] : others.try_emplace(character.toString(), Unmeasured).first->second;
        if (width == Unmeasured)
            width = measure.horizontalAdvance(character.toString());
        return width;
    }

    // The order of these fields matters: font is built before measure, and measure before height
    // and ascent, which read it.
    qreal points;
    QFont font;
    QFontMetricsF measure;
    qreal height;
    qreal ascent;
    std::array<qreal, 256> latin;
    std::unordered_map<QString, qreal> others;
};

ReportFont::ReportFont(const QFont& face, qreal points)
    : m_metrics(std::make_shared<Metrics>(face, points))
{
}

ReportFont ReportFont::Scaled(qreal factor) const
{
    return {Font(), Points() * factor};
}

ReportFont ReportFont::Bold() const
{
    QFont face = Font();
    face.setBold(true);
    return {face, Points()};
}

const QFont& ReportFont::Font() const
{
    return m_metrics->font;
}

qreal ReportFont::Points() const
{
    return m_metrics->points;
}

qreal ReportFont::Height() const
{
    return m_metrics->height;
}

qreal ReportFont::Ascent() const
{
    return m_metrics->ascent;
}

qreal ReportFont::AverageWidth() const
{
    const QStringView sample(RunningText);
    return WidthOfText(sample) / sample.size();
}

qreal ReportFont::WidthOfText(QStringView text) const
{
    qreal width = 0;
    for (qsizetype index = 0; index < text.size();) {
        const QStringView character = CharacterAt(text, index);
        width += m_metrics->Width(character);
        index += character.size();
    }
    return width;
}

qsizetype ReportFont::FittingLength(QStringView text, qreal width) const
{
    qsizetype length = 0;
    while (length < text.size()) {
        const QStringView character = CharacterAt(text, length);
        width -= m_metrics->Width(character);
        // The first character is taken even when it is too wide, so each pass of Wrap moves on.
        if (width < -Tolerance && length > 0)
            break;
        length += character.size();
    }
    return length;
}

QString ReportFont::Elide(const QString& text, qreal width) const
{
    if (FittingLength(text, width) == text.size())
        return text;
    return text.left(FittingLength(text, width - WidthOfText({&Ellipsis, 1}))) + Ellipsis;
}

QStringList ReportFont::Wrap(const QString& text, qreal width) const
{
    QStringList lines;
    if (text.isEmpty())
        return lines;
    for (QStringView rest : QStringView(text).split(u'\n')) {
        do {
            qsizetype length = FittingLength(rest, width);
            if (length < rest.size()) {
                // The search starts at the first character that did not fit, so a word that just
                // fills the line stays whole. With room for 7 characters, "alpha beta" breaks at
                // the blank at index 5, and "beta" goes on to the next line.
                const qsizetype blank = rest.lastIndexOf(u' ', length);
                length = blank > 0 ? blank : length;
            }
            lines << rest.first(length).toString();
            rest = rest.sliced(length).trimmed();
        } while (!rest.isEmpty());
    }
    return lines;
}
