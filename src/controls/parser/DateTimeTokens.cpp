/*
 * Cuts text into runs of digits and runs of letters, the common first step of the date, time and
 * interval readers. Each token keeps the separator right after it, by which those readers tell
 * "1.30" from "1:30". Case is folded here, so that their word tables need upper case only.
 */
#include "controls/parser/DateTimeTokens.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::size_t MaxTokens = 5;
constexpr QStringView Separators = u"-,.:;'/ ";

bool StartsToken(QChar character)
{
    return IsAsciiDigit(character) || character.isLetter();
}

/// Characters that are neither digits, letters nor separators continue the run in which they stand.
bool EndsRun(QChar first, QChar character)
{
    if (!StartsToken(first))
        return StartsToken(character);
    if (StartsToken(character))
        return IsAsciiDigit(character) != IsAsciiDigit(first);
    return Separators.contains(character);
}

} // namespace

bool DateTimeToken::IsNumber() const
{
    return !text.isEmpty() && IsAsciiDigit(text.front());
}

int DateTimeToken::Number() const
{
    constexpr qint64 Largest = std::numeric_limits<int>::max();
    qint64 value = 0;
    for (const QChar character : text) {
        if (!IsAsciiDigit(character))
            break;
        // The value is capped at every digit, so the 64-bit product cannot overflow however long
        // the number is.
        value = std::min(value * 10 + character.digitValue(), Largest);
    }
    return static_cast<int>(value);
}

DateTimeTokens SplitDateTimeTokens(const QString& text)
{
    DateTimeTokens tokens;
    auto start = text.begin();
    while (start != text.end() && tokens.size() < MaxTokens) {
        const QChar first = *start;
        const auto end = std::find_if(start + 1, text.end(), [first](QChar next) { return EndsRun(first, next); });

        DateTimeToken token{QString(start, end - start).toUpper(), {}};
        // A token made of punctuation is its own separator: ".5" gives "." and then "5".
        if (Separators.contains(first))
            token.separator = first;
        else if (end != text.end() && Separators.contains(*end))
            token.separator = *end;
        tokens.push_back(token);

        // Further separators are skipped and not recorded: "3 / 15" keeps only the blank after the
        // 3.
        start = std::find_if(end, text.end(), StartsToken);
    }
    return tokens;
}

bool HasOnlySeparators(const DateTimeTokens& tokens, QStringView allowed)
{
    return std::ranges::all_of(tokens, [allowed](const DateTimeToken& token) {
        return token.separator.isNull() || allowed.contains(token.separator);
    });
}

bool IsAsciiDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

// Blanks are not trimmed here, so a text of blanks alone does not count as empty.
bool MeansNothing(const QString& text)
{
    const QString word = text.toLower();
    return word.isEmpty() || word == "no" || word == "none";
}
