// A series as one list sees it, and the rows that it gives.
#pragma once

#include "engine/query/OXKey.h"
#include "engine/record/EntryHeader.h"

/// Whole days, both included.
struct DayRange {
    PackedDateTime first = PackedDateTime::Earliest();
    PackedDateTime last = PackedDateTime::Latest();

    static DayRange Of(PackedDateTime firstDay, PackedDateTime lastDay)
    {
        return {firstDay.StartOfDay(), lastDay.EndOfDay()};
    }

    bool Contains(PackedDateTime date) const { return date >= first && date <= last; }
    bool Overlaps(const DayRange& other) const { return first <= other.last && other.first <= last; }
    bool Covers(const DayRange& other) const { return first <= other.first && other.last <= last; }
    bool operator==(const DayRange&) const = default;
};

/// A grouped list has one of these for each group of the series.
struct ListedSeries {
    /// Complete but for the day of its date.
    OXKey key;
    RecurrenceRule rule;
    /// No occurrence lies outside, which rules out most series without a look at their rule.
    DayRange span;
    AdvanceNotice notice;
    bool multiDay = false;

    std::optional<OXKey> FirstRow() const;
    std::optional<OXKey> RowOnOrAfter(PackedDateTime day) const;
    std::optional<OXKey> RowOnOrBefore(PackedDateTime day) const;
    void AddRows(const DayRange& days, std::vector<OXKey>& rows) const;
};
