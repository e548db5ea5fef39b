// A day as quarter hours, each of them busy or free.
#pragma once

#include "os/PackedDateTime.h"

#include <bitset>

struct EntryHeader;

inline constexpr int MinutesPerSlice = 15;
inline constexpr int SlicesPerHour = MinutesPerHour / MinutesPerSlice;
inline constexpr int SlicesPerDay = MinutesPerDay / MinutesPerSlice;

using SliceMap = std::bitset<SlicesPerDay>;

/// The number of slices that those minutes need, a started one included.
constexpr int SlicesFor(int minutes)
{
    return (minutes + MinutesPerSlice - 1) / MinutesPerSlice;
}

/// From `begin` up to, but not including, `end`.
struct SliceRange {
    int begin = 0;
    int end = 0;

    int Count() const { return end - begin; }
    bool IsEmpty() const { return end <= begin; }
    int BeginMinute() const { return begin * MinutesPerSlice; }
    int Minutes() const { return Count() * MinutesPerSlice; }

    bool operator==(const SliceRange&) const = default;
};

/// The slices that a schedule item touches on each of its days, up to midnight.
SliceMap SlicesOf(const EntryHeader& entry);

/// The first run of at least `count` free slices within the range, in its whole length.
std::optional<SliceRange> FindFreeRun(const SliceMap& used, SliceRange within, int count);
