/*
 * Cuts a search text into words and looks for them in an entry's text, both as UTF-8 bytes.
 * SetText folds the case and splits once, so that MatchText only has to search for bytes. Both
 * sides share one test of a word character, so a word ends in the search where it would end in the
 * text.
 */
#include "engine/query/OXKeyPhrase.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr uchar FirstNonAscii = 0x80;

bool ContinuesCharacter(char byte)
{
    return (static_cast<uchar>(byte) & 0xC0) == FirstNonAscii;
}

qsizetype CharacterEnd(QByteArrayView text, qsizetype start)
{
    qsizetype end = start + 1;
    while (end < text.size() && ContinuesCharacter(text[end]))
        ++end;
    return end;
}

bool IsWordCharacterAt(QByteArrayView text, qsizetype start)
{
    if (start >= text.size())
        return false;
    char32_t character = static_cast<uchar>(text[start]);
    if (character >= FirstNonAscii)
        character = QString::fromUtf8(text.sliced(start, CharacterEnd(text, start) - start)).toUcs4().value(0);
    // Marks count as part of a word, so a combining accent after a letter does not split it.
    return QChar::isLetterOrNumber(character) || QChar::isMark(character);
}

bool IsWordCharacterBefore(QByteArrayView text, qsizetype position)
{
    if (position == 0)
        return false;
    qsizetype start = position - 1;
    while (start > 0 && ContinuesCharacter(text[start]))
        --start;
    return IsWordCharacterAt(text, start);
}

bool HoldsWord(QByteArrayView text, const QByteArray& word, bool whole)
{
    for (qsizetype from = 0; from < text.size();) {
        const void* found = memmem(text.data() + from, text.size() - from, word.data(), word.size());
        if (!found)
            return false;
        const qsizetype start = static_cast<const char*>(found) - text.data();
        const bool runsOn = whole && IsWordCharacterAt(text, start + word.size());
        if (!runsOn && !IsWordCharacterBefore(text, start))
            return true;
        // For the word "art" in "smart art", the match at 2 follows an m and is passed over, the
        // search goes on from 3, and the match at 6 counts.
        from = start + 1;
    }
    return false;
}

} // namespace

QByteArrayList SplitWords(QByteArrayView text)
{
    QByteArrayList words;
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = start;
        while (IsWordCharacterAt(text, end))
            end = CharacterEnd(text, end);
        if (end > start)
            words.append(text.sliced(start, end - start).toByteArray());
        // Steps over the character that ended the word. At the end of the text this gives a start
        // beyond its size, which ends the loop.
        start = CharacterEnd(text, end);
    }
    return words;
}

bool OXKeyPhrase::SetText(const QString& text, bool wholeWords)
{
    const QString typed = text.left(MaxLength);
    const QByteArrayList words = SplitWords(typed.toCaseFolded().toUtf8());
    if (words.isEmpty())
        return false;
    m_text = typed;
    m_words = words;
    m_wholeWords = wholeWords;
    return true;
}

bool OXKeyPhrase::MatchText(QByteArrayView foldedText) const
{
    // With no words set this holds for any text; IsSet tells that case apart.
    return std::all_of(m_words.begin(), m_words.end(),
                       [&](const QByteArray& word) { return HoldsWord(foldedText, word, m_wholeWords); });
}
