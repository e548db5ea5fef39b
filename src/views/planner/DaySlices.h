// A day cut into equal slices of time: its schedule items, with a line for each slice in which none begins.
#pragma once

#include "engine/query/CollectorKind.h"
#include "engine/query/OXKey.h"

#include <optional>
#include <vector>

class OXEntryCollector;

class DaySlices {
public:
    DaySlices() = default;
    /// Reads the collector's timed items of that day. The last line is midnight, which closes the day.
    DaySlices(const OXEntryCollector& collector, PackedDateTime day, int sliceMinutes);

    /// The line at the key, or else the nearest one in that direction. A free slice's key has no id.
    std::optional<OXKey> Seek(const OXKey& key, Direction direction) const;
    /// The nearest line beyond the key.
    std::optional<OXKey> Next(const OXKey& key, Direction direction) const;

    /// Whether an item covers some of the slice in which that minute lies.
    bool IsBusy(int minute) const;
    bool HasItemBefore(const OXKey& line) const;
    /// Also true for an item that begins earlier and outlasts the line's slice.
    bool HasItemAfter(const OXKey& line) const;

private:
    using Line = std::vector<OXKey>::const_iterator;

    void MarkBusy(int begin, int end);
    /// The line that follows that boundary, or the one that precedes it.
    std::optional<OXKey> LineBeside(Line boundary, Direction direction) const;

    int m_sliceMinutes = MinutesPerHour;
    std::vector<OXKey> m_items;
    std::vector<OXKey> m_lines;
    std::vector<bool> m_busyMap;
};
