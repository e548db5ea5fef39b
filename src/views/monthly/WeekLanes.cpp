/*
 * Each lane stores the first columns at which it is free again, and the Place functions book the
 * topmost one free at m_column. All events of a day are placed before NextDay() moves on.
 */
#include "views/monthly/WeekLanes.h"

#include <algorithm>

namespace {

/// Two bars that touched would read as one.
constexpr int DaysBetweenBars = 1;

} // namespace

WeekLanes::WeekLanes(int lineCount)
    : m_lanes(lineCount)
{
}

std::optional<int> WeekLanes::FindFreeLine(int Lane::*freeFrom) const
{
    const auto lane = std::ranges::find_if(m_lanes, [&](const Lane& each) { return each.*freeFrom <= m_column; });
    if (lane == m_lanes.end())
        return std::nullopt;
    return static_cast<int>(lane - m_lanes.begin());
}

std::optional<int> WeekLanes::PlaceEntry()
{
    const std::optional<int> line = FindFreeLine(&Lane::freeForEntry);
    if (line)
        m_lanes[*line] = {.freeForEntry = m_column + 1, .freeForBar = m_column + 1};
    return line;
}

std::optional<int> WeekLanes::PlaceBar(EntryId id, bool startsToday, int daysLeft)
{
    if (const auto held = std::ranges::find(m_lanes, id, &Lane::bar); held != m_lanes.end())
        return static_cast<int>(held - m_lanes.begin());
    // In the first column, an event from an earlier row still has to get its line.
    if (!startsToday && m_column > 0)
        return std::nullopt;

    const std::optional<int> line = FindFreeLine(&Lane::freeForBar);
    // A bar placed in column 2 with 3 days left covers columns 2 to 4. An entry may follow in
    // column 5, another bar from column 6.
    const int end = m_column + daysLeft;
    if (line)
        m_lanes[*line] = {.bar = id, .freeForEntry = end, .freeForBar = end + DaysBetweenBars};
    return line;
}
