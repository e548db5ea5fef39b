#include "engine/query/OXKey.h"

#include <limits>

namespace {

constexpr int Least = std::numeric_limits<int>::min();
constexpr int Greatest = std::numeric_limits<int>::max();

template <typename T>
int Sign(T left, T right)
{
    return left < right ? -1 : 1;
}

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

int OXKey::Compare(const OXKey& other) const
{
    if (group != other.group)
        return Sign(group, other.group);
    if (!text.isEmpty() || !other.text.isEmpty()) {
        if (const int order = text.compare(other.text); order != 0)
            return order;
    }
    if (number != other.number)
        return Sign(number, other.number);
    if (date != other.date)
        return Sign(date, other.date);
    if (tieBreak != other.tieBreak)
        return Sign(tieBreak, other.tieBreak);
    return id == other.id ? 0 : Sign(id, other.id);
}
