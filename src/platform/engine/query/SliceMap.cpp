#include "engine/query/SliceMap.h"

#include "engine/record/EntryHeader.h"

SliceMap SlicesOf(const EntryHeader& entry)
{
    SliceMap slices;
    if (entry.duration.IsMultiDay())
        return slices.set();
    if (!entry.entryDate.HasTime())
        return slices;

    const int minute = entry.entryDate.Minute();
    SliceRange range{minute / MinutesPerSlice, SlicesFor(minute + entry.duration.Minutes())};
    // An item without length takes the slice that it lies in, unless it merely marks the start of the day.
    if (range.IsEmpty() && range.begin != 0)
        ++range.end;
    for (int slice = range.begin; slice < std::min(range.end, SlicesPerDay); ++slice)
        slices.set(slice);
    return slices;
}

std::optional<SliceRange> FindFreeRun(const SliceMap& used, SliceRange within, int count)
{
    for (int begin = within.begin; begin < within.end;) {
        SliceRange run{begin, begin};
        while (run.end < within.end && !used[run.end])
            ++run.end;
        if (!run.IsEmpty() && run.Count() >= count)
            return run;
        begin = run.end + 1;
    }
    return std::nullopt;
}
