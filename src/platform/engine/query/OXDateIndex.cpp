#include "engine/query/OXDateIndex.h"

namespace {

constexpr int WindowDays = 7;

} // namespace

OXDateIndex::OXDateIndex(const std::vector<ListedSeries>& series, DayRange range)
    : m_range(range)
{
    for (const ListedSeries& one : series) {
        if (one.span.Overlaps(range))
            m_groups[one.key.group].push_back(one);
    }
}

std::optional<OXKey> OXDateIndex::Step(const KeyStep& step) const
{
    std::optional<OXKey> row;
    if (step.IsForward()) {
        for (auto group = m_groups.lower_bound(step.from.group); !row && group != m_groups.end(); ++group)
            row = StepInGroup(group->first, step);
    } else {
        for (auto group = m_groups.upper_bound(step.from.group); !row && group != m_groups.begin();)
            row = StepInGroup((--group)->first, step);
    }
    return row;
}

std::optional<OXKey> OXDateIndex::StepInGroup(int group, const KeyStep& step) const
{
    std::optional<PackedDateTime> day = step.IsForward() ? m_range.first : m_range.last;
    if (group == step.from.group)
        day = std::clamp(step.from.date, m_range.first, m_range.last);

    while (day) {
        if (!m_window || m_window->group != group || !m_window->days.Contains(*day))
            MoveWindow(group, *day, step);
        if (const std::optional<OXKey> row = step.Take(m_window->rows))
            return row;
        day = step.IsForward() ? DateAdd(m_window->days.last, 1, DateUnit::Day)
                               : DateSubtract(m_window->days.first, 1, DateUnit::Day);
        if (day)
            day = NearestDay(group, *day, step);
    }
    return std::nullopt;
}

std::optional<PackedDateTime> OXDateIndex::NearestDay(int group, PackedDateTime day, const KeyStep& step) const
{
    std::optional<OXKey> nearest;
    for (const ListedSeries& series : m_groups.at(group))
        nearest = step.Nearer(nearest, step.IsForward() ? series.RowOnOrAfter(day) : series.RowOnOrBefore(day));
    if (!nearest || !m_range.Contains(nearest->date))
        return std::nullopt;
    return nearest->date;
}

void OXDateIndex::MoveWindow(int group, PackedDateTime day, const KeyStep& step) const
{
    const DayRange wanted = step.IsForward() ? DayRange::Of(day, day.AddDays(WindowDays - 1))
                                             : DayRange::Of(day.AddDays(1 - WindowDays), day);
    m_window = {group, {std::max(wanted.first, m_range.first), std::min(wanted.last, m_range.last)}};
    for (const ListedSeries& series : m_groups.at(group))
        series.AddRows(m_window->days, m_window->rows);
    std::sort(m_window->rows.begin(), m_window->rows.end());
}
