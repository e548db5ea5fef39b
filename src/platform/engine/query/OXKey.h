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

    QStringView Text() const { return text; }

    /// Negative, zero or positive as this key lies before, at or after the other. Inline, since sorting a list
    /// calls it some twenty times for each row.
    int Compare(const OXKey& other) const;
    /// As Compare, for two keys of the same group.
    int CompareInGroup(const OXKey& other) const;
    bool operator==(const OXKey& other) const { return Compare(other) == 0; }
    std::strong_ordering operator<=>(const OXKey& other) const { return Compare(other) <=> 0; }
};

/// The order of two keys of one form: by their group, and within it by the form's own CompareInGroup.
template <class Key>
int CompareGroupFirst(const Key& left, const Key& right)
{
    if (left.group != right.group)
        return left.group < right.group ? -1 : 1;
    return left.CompareInGroup(right);
}

/// The last of a key's fields in a list's order, which every form of key holds: the date, the tie-break and the id.
template <class Key>
int CompareByDate(const Key& left, const Key& right)
{
    const auto sign = [](auto first, auto second) { return first < second ? -1 : 1; };
    if (left.date != right.date)
        return sign(left.date, right.date);
    if (left.tieBreak != right.tieBreak)
        return sign(left.tieBreak, right.tieBreak);
    return left.id == right.id ? 0 : sign(left.id, right.id);
}

/// The order within a group of a key that sorts by text and number, before its date.
template <class Key>
int CompareByTextAndNumber(const Key& left, const Key& right)
{
    // Most keys of a list by number have no text, and two empty texts need no call to compare.
    const QStringView leftText = left.Text();
    const QStringView rightText = right.Text();
    if (!leftText.isEmpty() || !rightText.isEmpty()) {
        if (const int order = leftText.compare(rightText); order != 0)
            return order;
    }
    if (left.number != right.number)
        return left.number < right.number ? -1 : 1;
    return CompareByDate(left, right);
}

inline int OXKey::Compare(const OXKey& other) const
{
    return CompareGroupFirst(*this, other);
}

inline int OXKey::CompareInGroup(const OXKey& other) const
{
    return CompareByTextAndNumber(*this, other);
}
