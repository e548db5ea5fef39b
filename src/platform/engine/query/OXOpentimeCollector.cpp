/*
 * Turns the schedule rows of a period into a table of busy slices by day and attendee.
 * GatherBusyTime narrows its collector to the attendees and the days and holds the list open, then
 * loads each row's header and has MarkItem add the slices to that row's day. The limits stay set
 * on the collector afterwards, and the next call replaces both.
 */
#include "engine/query/OXOpentimeCollector.h"

#include "engine/OXDatabase.h"
#include "engine/entry/EntryStore.h"
#include "engine/query/KVViewQuery.h"
#include "engine/sql/Transaction.h"
#include "engine/whocat/KVWhoCatMgr.h"

namespace {

/// `engagedBy` holds, for each attendee, the name and its groups.
void MarkItem(std::vector<BusyDay>& day, const std::vector<WhoCatBitSet>& engagedBy, const EntryHeader& item, int user)
{
    // Personal slots mean other people in another owner's tables.
    const WhoCatBitSet assigned = item.rights.owner == user ? item.assignees : item.assignees.Shared();
    const SliceMap slices = SlicesOf(item);
    for (std::size_t attendee = 0; attendee < day.size(); ++attendee) {
        if (!assigned.Intersects(engagedBy[attendee]))
            continue;
        // Conflicts are taken before the slices join the busy ones, or every item would conflict
        // with itself. With slices 9 and 10 busy, an item over 10 and 11 marks 10 as a conflict.
        day[attendee].conflicts |= day[attendee].busy & slices;
        day[attendee].busy |= slices;
    }
}

} // namespace

OXOpentimeCollector::OXOpentimeCollector(const KVViewQuery& query)
    : m_items(CollectorKind::Schedule, query)
{
    m_items.SetShowsBusyTime(true);
}

Fallible<OXOpentimeCollector::Days> OXOpentimeCollector::GatherBusyTime(const std::vector<OXWhoCatItem>& attendees,
                                                                        PackedDateTime firstDay, int dayCount)
{
    const OXDatabase& database = m_items.Query().Database();
    WhoCatBitSet everybody;
    std::vector<WhoCatBitSet> engagedBy;
    for (const OXWhoCatItem& attendee : attendees) {
        everybody |= attendee.AsSet();
        engagedBy.push_back(attendee.AsSet() | database.WhoCat().GetMembership(attendee));
    }
    m_items.SetAttendees(everybody);
    // Both ends of the range count, so 7 days end 6 days after the first.
    m_items.SetRange(firstDay, firstDay.AddDays(dayCount - 1));
    const ReadSnapshot snapshot(database.Sql());
    const auto held = m_items.Open();
    // A list that could not be read is empty, and without this check everybody would seem free.
    KV_TRY(m_items.Status());

    Days days(dayCount, std::vector<BusyDay>(attendees.size()));
    for (const OXKey& row : m_items.AllRows()) {
        EntryHeader item;
        KV_TRY(LoadEntryHeader(database.Sql(), row.id, item));
        MarkItem(days[DaysBetween(firstDay, row.date)], engagedBy, item, database.CurrentUser());
    }
    return days;
}
