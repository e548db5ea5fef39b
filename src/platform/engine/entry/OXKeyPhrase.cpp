/*
 * Brings entries and typed searches into one form, so that words can be compared byte by byte.
 * SetText passes the typed text through SearchWords, just as the stored words are made, and
 * MatchText then looks for each pattern.
 */
#include "engine/entry/OXKeyPhrase.h"

#include "os/ByteSearch.h"

#include <algorithm>

QString SearchWords(const QString& text)
{
    const QString folded = text.toCaseFolded().normalized(QString::NormalizationForm_C);
    // Every write of an entry makes its words, so they go into room made once.
    QString words;
    words.reserve(folded.size() + 2);
    words += u' ';
    for (const char32_t character : folded.toUcs4()) {
        // Marks stay with their letters, as a break would split the word. "Tom's 2nd" becomes "
        // tom s 2nd ".
        if (QChar::isLetterOrNumber(character) || QChar::isMark(character))
            words += QStringView(QChar::fromUcs4(character));
        else if (!words.endsWith(u' '))
            words += u' ';
    }
    if (!words.endsWith(u' '))
        words += u' ';
    return words;
}

bool OXKeyPhrase::SetText(const QString& text, bool wholeWords)
{
    const QString typed = text.left(MaxLength);
    const QStringList words = SearchWords(typed).split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return false;

    m_text = typed;
    m_wholeWords = wholeWords;
    m_patterns.clear();
    // The space in front ties a pattern to the beginning of a word: " tom" is in " tomorrow ",
    // while " tom " is not.
    for (const QString& word : words)
        m_patterns.append(' ' + word.toUtf8() + (wholeWords ? " " : ""));
    return true;
}

QStringList OXKeyPhrase::Words() const
{
    QStringList words;
    for (const QByteArray& pattern : m_patterns)
        words.append(QString::fromUtf8(pattern.trimmed()));
    return words;
}

bool OXKeyPhrase::MatchText(QByteArrayView words) const
{
    return std::all_of(m_patterns.begin(), m_patterns.end(),
                       [&](const QByteArray& pattern) { return !words.isEmpty() && ContainsBytes(words, pattern); });
}
