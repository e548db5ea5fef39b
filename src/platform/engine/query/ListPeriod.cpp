/*
 * Settles a list's days and flags once, in the constructor, and from them decides which rows a
 * series adds. AddRows takes one of three ways, by announcement, by leading row or by every day,
 * and then adds an overdue row where the list wants one.
 */
#include "engine/query/ListPeriod.h"

#include "os/Clock.h"

namespace {

constexpr int LongestExpandedDays = 366;

} // namespace

ListPeriod::ListPeriod(const ListDefinition& list, std::optional<DayRange> range)
    : m_list(&list)
    , m_days(range.value_or(DayRange()))
    , m_hasRange(range.has_value())
{
    const bool listsEveryDay = list.series == SeriesListing::EveryDay;
    if (listsEveryDay)
        m_days.first = std::max(m_days.first, PackedDateTime::Earliest());
    else if (!range)
        m_days.first = PackedDateTime();

    m_takesOverdue = list.reach == Reach::WithinOrOverdue && m_days.first <= DateToday();
    // The order of the days is tested first, so that a reversed range does not count as a long
    // one.
    m_expandsLazily = listsEveryDay && list.reach != Reach::AnnouncedWithin && m_days.first <= m_days.last &&
                      DaysBetween(m_days.first, m_days.last) >= LongestExpandedDays;
}

bool ListPeriod::Announces(PackedDateTime due, AdvanceNotice notice) const
{
    return notice.FirstDay(due.ToQDate()) <= m_days.last.ToQDate();
}

DayRange ListPeriod::SeriesDays() const
{
    DayRange days = m_days;
    if (m_list->reach == Reach::AnnouncedWithin)
        days.last = PackedDateTime::Latest();
    return days;
}

void ListPeriod::AddRows(const ListedSeries& series, std::vector<OXKey>& rows) const
{
    const auto add = [&](const std::optional<OXKey>& row) {
        if (row)
            rows.push_back(*row);
    };

    if (m_list->reach == Reach::AnnouncedWithin)
        add(AnnouncedRow(series));
    else if (m_list->series == SeriesListing::FirstOpenDay || m_expandsLazily)
        add(LeadingRow(series));
    else
        series.AddRows(m_days, rows);
    // This row lies before the period, so it repeats none added above; but it comes after them, so
    // the rows are not left in order.
    if (m_takesOverdue)
        add(OverdueRow(series));
}

std::optional<OXKey> ListPeriod::AnnouncedRow(const ListedSeries& series) const
{
    if (series.span.last <= m_days.last)
        return std::nullopt;
    // A multi-day event is announced before it begins, not again for each of its days.
    const std::optional<OXKey> row = series.multiDay ? series.FirstRow() : series.RowOnOrAfter(m_days.last.AddDays(1));
    // The first row of a multi-day event may lie within the period or before it; such an event is
    // not announced.
    return row && row->date > m_days.last && Announces(row->date, series.notice) ? row : std::nullopt;
}

std::optional<OXKey> ListPeriod::OverdueRow(const ListedSeries& series) const
{
    // Finishing a day takes it out of the series, so the first one left is the oldest that is open.
    if (series.key.type == EntryType::Schedule || series.span.first >= m_days.first)
        return std::nullopt;
    const std::optional<OXKey> row = series.FirstRow();
    return row && row->date < m_days.first ? row : std::nullopt;
}

std::optional<OXKey> ListPeriod::LeadingRow(const ListedSeries& series) const
{
    // The first open day may fall past the period: for 1 to 7 March, a row on 9 March is dropped.
    const std::optional<OXKey> row = series.RowOnOrAfter(std::max(m_days.first, series.span.first));
    return row && m_days.Contains(row->date) ? row : std::nullopt;
}
