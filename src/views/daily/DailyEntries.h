// What each part of the daily planner makes of an entry that is added there or dropped on it.
#pragma once

#include "shell/DropTarget.h"
#include "views/daily/DailyPane.h"

class KVViewQuery;
class OXDatabase;

/// A place in the daily planner.
struct DailySpot {
    DailyPane pane;
    /// The page's day. In the schedule it has the time at which something new would begin there, if any.
    PackedDateTime date;
    /// The length of a new schedule item: the schedule's slice, or 0 where it lists its items without slices.
    int minutes = 0;
};

/// Opens the dialog for a new entry that will appear there.
void AddFromDaily(const KVViewQuery& query, const DailySpot& spot);

/// A schedule item goes anywhere in the schedule; an entry that becomes one needs a time to begin at.
DropEffect DailyDropEffect(const DailySpot& spot, EntryType type);
Result DropOnDaily(OXDatabase& database, const ShownEntry& dropped, const DailySpot& spot);
