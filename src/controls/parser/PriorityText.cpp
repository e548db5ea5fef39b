/*
 * Reads a priority in order of preference: words by their first two letters, then plain numbers,
 * then a letter with an optional digit. Letters a to i stand for the tens from 10 to 90. Case and
 * outer blanks do not matter, and no text at all means no priority.
 */
#include "controls/parser/PriorityText.h"

#include "controls/parser/DateTimeTokens.h"
#include "engine/record/EntryHeader.h"

#include <algorithm>

namespace {

constexpr int PrioritiesPerLetter = 10;
constexpr int LongestCode = 2;

// Needs one or two characters in lower case, which ParsePriorityText sees to. "b" is 2 * 10 = 20,
// "b2" is 22, and "i9" is the highest at 99.
std::optional<int> ParseLetterCode(const QString& code, ZeroAfterLetter zero)
{
    const QChar letter = code.front();
    if (letter < 'a' || letter > 'i')
        return std::nullopt;
    const int priority = (letter.unicode() - 'a' + 1) * PrioritiesPerLetter;
    if (code.size() == 1)
        return priority;

    const QChar digit = code.back();
    if (!IsAsciiDigit(digit) || (digit == '0' && zero == ZeroAfterLetter::Refused))
        return std::nullopt;
    return priority + digit.digitValue();
}

} // namespace

std::optional<int> ParsePriorityText(const QString& text, ZeroAfterLetter zero)
{
    const QString code = text.trimmed().toLower();
    if (code.isEmpty() || code.startsWith("no"))
        return EntryHeader::NoPriority;
    if (code.startsWith("hi"))
        return EntryHeader::HighPriority;
    // The number is compared before the length limit, so it is accepted however many digits it
    // has.
    if (code.startsWith("lo") || code == QString::number(EntryHeader::LowPriority))
        return EntryHeader::LowPriority;
    if (code.size() > LongestCode)
        return std::nullopt;
    if (std::ranges::all_of(code, IsAsciiDigit))
        return code.toInt();
    return ParseLetterCode(code, zero);
}
