/*
 * Finds the next or previous occurrence among many series, group by group. Step walks the groups
 * in its direction, and StepInGroup answers from one window of sorted rows, which MoveWindow
 * rebuilds when the step leaves it. The window is shared by all steps and changes within const
 * methods.
 */
#include "engine/query/OXDateIndex.h"

namespace {

constexpr int WindowDays = 7;

} // namespace

OXDateIndex::OXDateIndex(const std::vector<ListedSeries>& series, DayRange range)
    : m_series(&series)
    , m_range(range)
{
    // Copies of the series would cost a save some milliseconds in every list at a million entries.
    for (std::size_t i = 0; i < series.size(); ++i) {
        if (series[i].span.Overlaps(range))
            m_groups[series[i].key.group].push_back(std::uint32_t(i));
    }
}

std::optional<OXKey> OXDateIndex::Step(const KeyStep& step) const
{
    std::optional<OXKey> row;
    if (step.IsForward()) {
        for (auto group = m_groups.lower_bound(step.from.group); !row && group != m_groups.end(); ++group)
            row = StepInGroup(group->first, step);
    } else {
        // With groups 1, 3 and 5 and a step from 3, upper_bound gives 5, and decrementing before
        // each read visits 3 and then 1.
        for (auto group = m_groups.upper_bound(step.from.group); !row && group != m_groups.begin();)
            row = StepInGroup((--group)->first, step);
    }
    return row;
}

std::optional<OXKey> OXDateIndex::StepInGroup(int group, const KeyStep& step) const
{
    PackedDateTime day = step.IsForward() ? m_range.first : m_range.last;
    // Only the step's own group starts at its date; another group is entered at the end of the
    // range that the step meets first.
    if (group == step.from.group)
        day = std::clamp(step.from.date, m_range.first, m_range.last);

    if (!m_window || m_window->group != group || !m_window->days.Contains(day))
        MoveWindow(group, day, day.AddDays(step.IsForward() ? WindowDays : -WindowDays));
    const std::optional<OXKey> row = step.Take(m_window->rows);
    const DayRange days = m_window->days;
    // With no row and the window already at the range's end, the group has no more, and Step goes
    // on to the next.
    if (row || (step.IsForward() ? days.last == m_range.last : days.first == m_range.first))
        return row;

    // The window keeps its start and spans the gap, since the caller has yet to step through the rows in between.
    MoveWindow(group, day, NearestDay(group, step.IsForward() ? days.last.AddDays(1) : days.first.AddDays(-1), step));
    // If days 10 to 17 hold no further row and the next occurrence is on 40, the window now runs
    // from 10 to 40 and the row is found here.
    return step.Take(m_window->rows);
}

PackedDateTime OXDateIndex::NearestDay(int group, PackedDateTime day, const KeyStep& step) const
{
    std::optional<OXKey> nearest;
    for (const std::uint32_t place : m_groups.at(group)) {
        const ListedSeries& series = (*m_series)[place];
        nearest = step.Nearer(nearest, step.IsForward() ? series.RowOnOrAfter(day) : series.RowOnOrBefore(day));
    }
    if (nearest)
        return nearest->date;
    return step.IsForward() ? m_range.last : m_range.first;
}

void OXDateIndex::MoveWindow(int group, PackedDateTime oneEnd, PackedDateTime otherEnd) const
{
    const DayRange wanted = DayRange::Of(std::min(oneEnd, otherEnd), std::max(oneEnd, otherEnd));
    // Clipped to the range, so an occurrence that NearestDay finds beyond it adds no row.
    m_window = {group, {std::max(wanted.first, m_range.first), std::min(wanted.last, m_range.last)}};
    for (const std::uint32_t place : m_groups.at(group))
        (*m_series)[place].AddRows(m_window->days, m_window->rows);
    // The rows were added one series after another, so they are not yet in key order.
    std::sort(m_window->rows.begin(), m_window->rows.end());
}
