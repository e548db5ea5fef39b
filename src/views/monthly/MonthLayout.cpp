/*
 * Walks the grid day by day in the collector's key order and gives each entry a line in its box,
 * or marks the box as overflowing. A series of schedule items may be a multi-day event, so those
 * series are read ahead and their first and last days remembered. Such an event gets a line on
 * each of its days and one bar for each row it crosses; WeekLanes, made anew for each row, hands
 * out the lines.
 */
#include "views/monthly/MonthLayout.h"

#include "engine/OXEntry.h"
#include "engine/query/KVViewQuery.h"
#include "engine/query/OXEntryCollector.h"
#include "views/monthly/MonthGrid.h"
#include "views/monthly/WeekLanes.h"

#include <algorithm>
#include <map>

namespace {

struct EventDays {
    PackedDateTime first;
    PackedDateTime last;
};

bool IsSeriesOfSchedule(const OXKey& key)
{
    return key.occurrence && key.type == EntryType::Schedule;
}

class LayoutBuilder {
public:
    LayoutBuilder(const MonthGrid& grid, const OXEntryCollector& collector)
        : m_grid(grid)
        , m_collector(collector)
        , m_reader(collector.Query().Database())
    {
    }

    MonthLayout Build(int linesPerCell);

private:
    void ReadAheadSeries();
    void FillCell(int cell, WeekLanes& lanes);
    std::optional<int> PlaceEvent(const OXKey& key, EventDays days, int cell, WeekLanes& lanes);
    std::optional<EventDays> DaysOfEvent(const OXKey& key);

    const MonthGrid& m_grid;
    const OXEntryCollector& m_collector;
    OXEntry m_reader;
    // An empty value means that the series was looked up and is no multi-day event, or could not
    // be read; either way it is not read again.
    std::map<EntryId, std::optional<EventDays>> m_seriesRead;
    MonthLayout m_layout;
};

MonthLayout LayoutBuilder::Build(int linesPerCell)
{
    ReadAheadSeries();
    for (int row = 0; row < MonthGrid::Rows; ++row) {
        WeekLanes lanes(linesPerCell);
        for (int column = 0; column < m_grid.Columns(); ++column) {
            // The cells of a row must be filled from left to right, with NextDay() after each,
            // because the lanes carry bars over from one day to the next.
            FillCell(row * m_grid.Columns() + column, lanes);
            lanes.NextDay();
        }
    }
    // Moves the result out of the member, so a builder is good for one Build() only.
    return std::move(m_layout);
}

/// The series of schedule items in the grid, read in one go rather than one by one as their days come.
void LayoutBuilder::ReadAheadSeries()
{
    std::vector<EntryId> ids;
    // Taken to the end of the day, so that entries with a time on the last day are still included.
    const PackedDateTime last = m_grid.LastDay().EndOfDay();
    std::optional<OXKey> key = m_collector.SeekKey(OXKey::StartOfDay(m_grid.FirstDay()));
    for (; key && key->date <= last; key = m_collector.NextEntry(*key)) {
        if (IsSeriesOfSchedule(*key))
            ids.push_back(key->id);
    }
    std::ranges::sort(ids);
    // A series comes up once for every occurrence in the grid but needs reading once. Sorting
    // first brings equal ids together, as unique() requires.
    ids.erase(std::ranges::unique(ids).begin(), ids.end());
    // Whatever this could not read, DaysOfEvent reads for itself.
    static_cast<void>(m_reader.ReadAhead(ids));
}

void LayoutBuilder::FillCell(int cell, WeekLanes& lanes)
{
    const PackedDateTime day = m_grid.DateOfCell(cell);
    std::optional<OXKey> key = m_collector.SeekKey(OXKey::StartOfDay(day));
    for (; key && key->date <= day.EndOfDay(); key = m_collector.NextEntry(*key)) {
        const std::optional<EventDays> days = DaysOfEvent(*key);
        // Both ways of placing return nothing when the box has no line left, and the entry then
        // only marks the cell.
        if (const std::optional<int> line = days ? PlaceEvent(*key, *days, cell, lanes) : lanes.PlaceEntry())
            m_layout.lines.push_back({{cell, *line}, *key});
        else
            m_layout.overflowing.insert(cell);
    }
}

std::optional<int> LayoutBuilder::PlaceEvent(const OXKey& key, EventDays days, int cell, WeekLanes& lanes)
{
    const bool startsToday = IsSameDay(days.first, key.date);
    // Counts the day itself: an event from the 3rd to the 6th has 2 days left on the 5th.
    const int daysLeft = DaysBetween(key.date, days.last) + 1;
    const std::optional<int> line = lanes.PlaceBar(key.id, startsToday, daysLeft);

    // The first day placed in a row creates the bar for the rest of that row. On later days
    // BarAt() finds it on the same line, and only the line is added.
    if (line && !m_layout.BarAt({cell, *line})) {
        // With 5 days left in column 4 of 7, the bar covers 3 days and lacks its last day; the
        // remaining 2 get a bar of their own in the next row.
        const int columnsLeft = m_grid.Columns() - cell % m_grid.Columns();
        m_layout.bars.push_back({.start = {cell, *line},
                                 .days = std::min(daysLeft, columnsLeft),
                                 .hasFirstDay = startsToday,
                                 .hasLastDay = daysLeft <= columnsLeft});
    }
    return line;
}

/// Nothing for any other entry than a multi-day event. Only a series of schedule items has to be read to tell.
std::optional<EventDays> LayoutBuilder::DaysOfEvent(const OXKey& key)
{
    if (!IsSeriesOfSchedule(key))
        return std::nullopt;
    const auto [known, isNew] = m_seriesRead.try_emplace(key.id);
    if (isNew && m_reader.ReadById(key.id) == Result::Ok && m_reader.IsMultiDay())
        known->second = {m_reader.StartDate(), m_reader.EndDate()};
    return known->second;
}

} // namespace

const MonthBar* MonthLayout::BarAt(ItemPlace place) const
{
    // The pointer returned points into the vector, so adding a bar makes it invalid.
    const auto bar = std::ranges::find_if(bars, [&](const MonthBar& each) { return each.Covers(place); });
    return bar != bars.end() ? &*bar : nullptr;
}

MonthLayout LayOutMonth(const MonthGrid& grid, const OXEntryCollector& collector, int linesPerCell)
{
    // Held in a variable so that it lasts until the layout is built.
    const auto held = collector.Open();
    return LayoutBuilder(grid, collector).Build(linesPerCell);
}
