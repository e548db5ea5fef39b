// Decides which entry stands on which line of the month's day boxes.
#pragma once

#include "engine/query/OXKey.h"
#include "viewkit/panes/OXCellLoc.h"

#include <set>

class MonthGrid;
class OXEntryCollector;

/// The part of a multi-day event that lies in one row.
struct MonthBar {
    ItemPlace start;
    int days = 1;
    /// Whether the event itself begins or ends in this part.
    bool hasFirstDay = false;
    bool hasLastDay = false;

    int LastCell() const { return start.row + days - 1; }
    bool Covers(ItemPlace place) const
    {
        return place.item == start.item && place.row >= start.row && place.row <= LastCell();
    }
};

struct MonthLayout {
    struct Line {
        ItemPlace place;
        OXKey key;
    };

    /// A multi-day event has one on each of its days.
    std::vector<Line> lines;
    std::vector<MonthBar> bars;
    /// The cells that have more entries than they show.
    std::set<int> overflowing;

    /// Null for a line that is no part of a bar.
    const MonthBar* BarAt(ItemPlace place) const;
};

/// The collector's range must take in the grid.
MonthLayout LayOutMonth(const MonthGrid& grid, const OXEntryCollector& collector, int linesPerCell);
