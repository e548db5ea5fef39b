/*
 * Cuts a day into lines for the schedule pane and answers where a line lies and which slices are
 * taken. The constructor does all the reading: it walks the collector once, in order, and fills
 * the sorted lines, the items and the busy map. The queries afterwards only look into these, so a
 * changed schedule or slice length needs a new object. The slice length must be above zero, since
 * it divides the day and drives the loop.
 */
#include "views/planner/DaySlices.h"

#include "engine/OXEntry.h"
#include "engine/query/KVViewQuery.h"
#include "engine/query/OXEntryCollector.h"

DaySlices::DaySlices(const OXEntryCollector& collector, PackedDateTime day, int sliceMinutes)
    : m_sliceMinutes(sliceMinutes)
    , m_busyMap(MinutesPerDay / sliceMinutes)
{
    OXEntry entry(collector.Query().Database());
    std::optional<OXKey> item = collector.SeekKey(OXKey::StartOfDay(day));
    // The loop takes one step more than there are slices: with 30 minutes the last turn has minute
    // 1440 and adds the line at midnight.
    for (int minute = 0; minute <= MinutesPerDay; minute += sliceMinutes) {
        const PackedDateTime sliceEnd = day.WithMinute(minute + sliceMinutes);
        if (!item || item->date >= sliceEnd)
            m_lines.push_back(OXKey::Before(day.WithMinute(minute)));

        for (; item && item->date < sliceEnd; item = collector.NextEntry(*item)) {
            m_items.push_back(*item);
            m_lines.push_back(*item);
            const int begin = item->date.Minute();
            if (entry.ReadById(item->id) == Result::Ok)
                MarkBusy(begin, begin + entry.Record().duration.Minutes());
        }
    }
}

void DaySlices::MarkBusy(int begin, int end)
{
    // The end is exclusive. With 30-minute slices, 9:00 to 10:00 marks 540 / 30 = 18 to 599 / 30 =
    // 19. An item without length would end in slice 17, so it is raised to 18.
    const int first = begin / m_sliceMinutes;
    const int last = std::max((end - 1) / m_sliceMinutes, first);
    for (int slice = first; slice <= last && slice < std::ssize(m_busyMap); ++slice)
        m_busyMap[slice] = true;
}

std::optional<OXKey> DaySlices::LineBeside(Line boundary, Direction direction) const
{
    if (direction == Direction::Forward)
        return boundary == m_lines.end() ? std::nullopt : std::optional(*boundary);
    return boundary == m_lines.begin() ? std::nullopt : std::optional(*std::prev(boundary));
}

std::optional<OXKey> DaySlices::Seek(const OXKey& key, Direction direction) const
{
    // `before` is the first line not less than the key, `after` the first one greater. A line
    // equal to the key lies between them, so this choice finds it either way, and the opposite
    // choice in Next skips it.
    const auto [before, after] = std::equal_range(m_lines.begin(), m_lines.end(), key);
    return LineBeside(direction == Direction::Forward ? before : after, direction);
}

std::optional<OXKey> DaySlices::Next(const OXKey& key, Direction direction) const
{
    const auto [before, after] = std::equal_range(m_lines.begin(), m_lines.end(), key);
    return LineBeside(direction == Direction::Forward ? after : before, direction);
}

bool DaySlices::IsBusy(int minute) const
{
    const int slice = minute / m_sliceMinutes;
    return slice < std::ssize(m_busyMap) && m_busyMap[slice];
}

bool DaySlices::HasItemBefore(const OXKey& line) const
{
    return !m_items.empty() && m_items.front() < line;
}

bool DaySlices::HasItemAfter(const OXKey& line) const
{
    for (int minute = line.date.Minute() + m_sliceMinutes; minute < MinutesPerDay + m_sliceMinutes;
         minute += m_sliceMinutes) {
        if (IsBusy(minute))
            return true;
    }
    return !m_items.empty() && m_items.back() > line;
}
