// Works out when people are busy, from the schedule items that are assigned to them.
#pragma once

#include "engine/query/OXEntryCollector.h"
#include "engine/query/SliceMap.h"
#include "engine/values/WhoCatKind.h"

/// One attendee's day.
struct BusyDay {
    SliceMap busy;
    /// Where a second item overlaps the first.
    SliceMap conflicts;
};

/// Items that the user may not view count too. A personal assignee is busy only through the user's own items.
class OXOpentimeCollector {
public:
    /// By day, and within a day in the order of the attendees.
    using Days = std::vector<std::vector<BusyDay>>;

    /// The query must outlive the collector.
    explicit OXOpentimeCollector(const KVViewQuery& query);

    Fallible<Days> GatherBusyTime(const std::vector<OXWhoCatItem>& attendees, PackedDateTime firstDay, int dayCount);

private:
    OXEntryCollector m_items;
};
