// Hands out the lines of the day boxes in one row, so that a multi-day event keeps its line from day to day.
#pragma once

#include "engine/record/EntryType.h"

#include <optional>
#include <vector>

/// It begins at the row's first box. Both Place functions give the line, or nothing when there is no room.
class WeekLanes {
public:
    explicit WeekLanes(int lineCount);

    void NextDay() { ++m_column; }

    std::optional<int> PlaceEntry();
    /// `daysLeft` counts today. An event that found no room on its first day in the row gets none later.
    std::optional<int> PlaceBar(EntryId id, bool startsToday, int daysLeft);

private:
    struct Lane {
        EntryId bar = NoEntry;
        /// The first columns in which a new entry or a new bar may have the line.
        int freeForEntry = 0;
        int freeForBar = 0;
    };

    std::optional<int> FindFreeLine(int Lane::*freeFrom) const;

    std::vector<Lane> m_lanes;
    int m_column = 0;
};
