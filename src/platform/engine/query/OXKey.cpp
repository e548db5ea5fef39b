/*
 * Builds bounds to seek from, setting only the fields that decide the comparison.
 */
#include "engine/query/OXKey.h"

#include <limits>

namespace {

constexpr int Least = std::numeric_limits<int>::min();
constexpr int Greatest = std::numeric_limits<int>::max();

} // namespace

OXKey OXKey::Lowest()
{
    return {.group = Least, .date = PackedDateTime::Earliest()};
}

OXKey OXKey::Highest()
{
    return {.group = Greatest, .date = PackedDateTime::Latest()};
}

OXKey OXKey::Before(PackedDateTime dateTime)
{
    // The group stays 0 and the text empty, so this bounds a minute only among rows of group 0
    // without text or number.
    return {.date = dateTime, .tieBreak = Least};
}

OXKey OXKey::After(PackedDateTime dateTime)
{
    return {.date = dateTime, .tieBreak = Greatest};
}

OXKey OXKey::BeforeText(const QString& text)
{
    return {.text = text.toCaseFolded(), .tieBreak = Least};
}
