// A row's place in a list.
#pragma once

#include "engine/record/EntryType.h"
#include "os/PackedDateTime.h"

#include <QString>

/// Keys order by group, text, number, date, tie-break and id; a list leaves alone the fields that it does not sort by.
/// A key is a plain value, so a collector can still seek it after its entry is gone.
struct OXKey {
    int group = 0;       ///< OXEntryCollector::GroupName names it. 0 in a list without groups.
    QString text;        ///< Case-folded: a name, title or zip code, or the digits of a phone number.
    qint64 number = 0;   ///< A priority, a note's position, or which of an address's phones it is.
    PackedDateTime date; ///< The day and minute under which the row is listed.
    int tieBreak = 0;
    EntryId id = NoEntry;

    // These describe the row and take no part in the order.
    EntryType type = EntryType::Schedule;
    bool occurrence = false; ///< One day of a series, namely `date`.

    /// Before and after every row of any list.
    static OXKey Lowest();
    static OXKey Highest();
    /// Before and after every row of that minute, in a list sorted by date.
    static OXKey Before(PackedDateTime dateTime);
    static OXKey After(PackedDateTime dateTime);
    static OXKey StartOfDay(PackedDateTime day) { return Before(day.StartOfDay()); }
    static OXKey EndOfDay(PackedDateTime day) { return After(day.EndOfDay()); }
    /// Before every row whose text begins so, in a list sorted by text.
    static OXKey BeforeText(const QString& text);

    /// Negative, zero or positive as this key lies before, at or after the other. Inline, since sorting a list
    /// calls it some twenty times for each row.
    int Compare(const OXKey& other) const;
    /// As Compare, for two keys of the same group.
    int CompareInGroup(const OXKey& other) const;
    bool operator==(const OXKey& other) const { return Compare(other) == 0; }
    std::strong_ordering operator<=>(const OXKey& other) const { return Compare(other) <=> 0; }
};

inline int OXKey::Compare(const OXKey& other) const
{
    if (group != other.group)
        return group < other.group ? -1 : 1;
    return CompareInGroup(other);
}

inline int OXKey::CompareInGroup(const OXKey& other) const
{
    const auto sign = [](auto left, auto right) { return left < right ? -1 : 1; };
    if (!text.isEmpty() || !other.text.isEmpty()) {
        if (const int order = text.compare(other.text); order != 0)
            return order;
    }
    if (number != other.number)
        return sign(number, other.number);
    if (date != other.date)
        return sign(date, other.date);
    if (tieBreak != other.tieBreak)
        return sign(tieBreak, other.tieBreak);
    return id == other.id ? 0 : sign(id, other.id);
}
