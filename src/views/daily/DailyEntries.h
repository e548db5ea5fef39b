// What each part of the daily planner makes of an entry that is added there or dropped on it.
#pragma once

#include "shell/DropTarget.h"
#include "views/daily/DailyPane.h"

class KVViewQuery;
class OXDatabase;

/// A place in the daily planner.
struct DailySpot {
    DailyPane pane;
    /// The page's day. It has a time only in a schedule with slices.
    PackedDateTime date;
    /// The length of a new schedule item.
    int minutes = 0;
};

/// Opens the dialog for a new entry that will appear there.
void AddFromDaily(const KVViewQuery& query, const DailySpot& spot);

DropEffect DailyDropEffect(DailyPane pane, EntryType type);
Result DropOnDaily(OXDatabase& database, const ShownEntry& dropped, const DailySpot& spot);
