// Finds the schedule items that take up the same time of the same people as a given one.
#pragma once

#include "engine/record/EntryHeader.h"
#include "os/Result.h"

class OXEntry;

struct Conflict {
    EntryId id = NoEntry;
    /// The first day on which the two meet.
    PackedDateTime day;
    /// The assignees that they have in common, directly or through a group. Where there are shared ones, only those.
    WhoCatBitSet assignees;
};

/// Checks the entry's record, stored or not, and gives each other item once, the earliest first. Items that the user
/// may not view count too. A multi-day event fills its days, and any other item without a time is in nobody's way. An
/// item without assignees takes its owner's time. A recurring item is checked for a year from its next occurrence.
Fallible<std::vector<Conflict>> CheckForConflicts(const OXEntry& entry);
