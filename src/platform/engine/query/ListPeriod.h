// The days that a list covers, and which dates and occurrences fall into them.
#pragma once

#include "engine/query/ListDefinition.h"
#include "engine/query/ListedSeries.h"

class ListPeriod {
public:
    ListPeriod(const ListDefinition& list, std::optional<DayRange> range);

    /// Without a range, these reach back to the entries that have no date, unless the list is of dated ones only.
    const DayRange& Days() const { return m_days; }
    bool HasRange() const { return m_hasRange; }
    bool TakesOverdue() const { return m_takesOverdue; }
    /// Whether the period is too long to work out all its occurrences beforehand.
    bool ExpandsLazily() const { return m_expandsLazily; }
    bool Announces(PackedDateTime due, AdvanceNotice notice) const;
    /// A series whose span does not meet these days adds no row: beside the period's own, they take in the days after
    /// it whose occurrences the list announces. Where the list takes what is overdue, a series that is not a schedule
    /// item adds its oldest open day even before them (OverdueRow).
    DayRange SeriesDays() const;

    /// Where the list expands lazily, a series adds only its first row within the period.
    void AddRows(const ListedSeries& series, std::vector<OXKey>& rows) const;

    bool operator==(const ListPeriod&) const = default;

private:
    std::optional<OXKey> AnnouncedRow(const ListedSeries& series) const;
    std::optional<OXKey> OverdueRow(const ListedSeries& series) const;
    std::optional<OXKey> LeadingRow(const ListedSeries& series) const;

    const ListDefinition* m_list;
    DayRange m_days;
    bool m_hasRange;
    bool m_takesOverdue;
    bool m_expandsLazily;
};
