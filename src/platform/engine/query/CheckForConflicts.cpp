/*
 * Compares a schedule item with the others on its days, first by time and then by people. The days
 * come from its date or its rule, and a collector over their range gives each other item once.
 * Only items whose minutes overlap have their attendees worked out, with groups resolved to
 * members. What both sides share becomes the conflict's assignees.
 */
#include "engine/query/CheckForConflicts.h"

#include "engine/OXDatabase.h"
#include "engine/OXEntry.h"
#include "engine/entry/EntryStore.h"
#include "engine/query/KVViewQuery.h"
#include "engine/query/OXEntryCollector.h"
#include "engine/whocat/KVWhoCatMgr.h"
#include "engine/whocat/OXUsers.h"
#include "os/Clock.h"

namespace {

/// The minutes that an item takes on each of its days, without the end.
struct BusyTime {
    int begin = 0;
    int end = 0;

    bool IsEmpty() const { return begin >= end; }
    // Items that merely touch do not overlap: 540 to 600 and 600 to 660 give 600 < 600, which is
    // false. An empty time, 0 to 0, overlaps nothing.
    bool Overlaps(BusyTime other) const { return qMax(begin, other.begin) < qMin(end, other.end); }
};

BusyTime BusyTimeOf(const EntryHeader& entry)
{
    if (entry.IsMultiDay())
        return {0, MinutesPerDay};
    if (!entry.entryDate.HasTime())
        return {};
    const int begin = entry.entryDate.Minute();
    // An item with a time but no duration counts as one minute, since it would otherwise be empty
    // and never conflict.
    return {begin, begin + qMax(entry.duration.Minutes(), 1)};
}

WhoCatBitSet AttendeesOf(const OXDatabase& database, const EntryHeader& entry)
{
    const bool isOwn = entry.rights.owner == database.CurrentUser();
    // Personal slots mean other people in another owner's tables.
    const WhoCatBitSet assigned = isOwn ? entry.assignees : entry.assignees.Shared();
    if (entry.assignees.IsEmpty())
        return isOwn ? database.Users().Record().OwnAssignee() : WhoCatBitSet::OfUser(entry.rights.owner);
    // The groups stay in the set beside their members, so a group on one item meets a single
    // member on the other.
    return assigned | database.WhoCat().MembersOf(WhoCatFamily::Assignees, assigned);
}

WhoCatBitSet NamedAssignees(const WhoCatBitSet& common)
{
    const WhoCatBitSet sharedNames = common.Only(WhoCatPart::SharedNames);
    return sharedNames.IsEmpty() ? common : sharedNames;
}

std::vector<PackedDateTime> DaysToCheck(const OXEntry& entry)
{
    const EntryRecord& record = entry.Record();
    if (!record.IsSeries())
        return record.entryDate.HasDate() ? std::vector{record.entryDate} : std::vector<PackedDateTime>();

    const RecurrenceRule rule = record.Rule(entry.Database().Calendar());
    // A multi-day event is checked from its first day even if that has passed, other series from
    // today on. A series with no occurrence left gives an invalid date, and so no days.
    const QDate first = record.IsMultiDay() ? rule.First() : rule.OnOrAfter(DateToday().ToQDate());
    std::vector<PackedDateTime> days;
    for (QDate day = first; day.isValid() && day <= first.addYears(1); day = rule.OnOrAfter(day.addDays(1)))
        days.push_back(PackedDateTime::FromQDate(day));
    return days;
}

bool IsItself(const OXEntry& entry, const OXKey& row)
{
    const auto& source = entry.SplitFrom();
    // An occurrence being split off its series still has its row there on that day. That row is
    // the entry itself, while the series' other days are not.
    return row.id == entry.Id() || (source && row.id == source->series && IsSameDay(row.date, source->day));
}

/// The first row of every other schedule item on those days, which ascend.
Fallible<std::vector<OXKey>> ItemsOn(const std::vector<PackedDateTime>& days, const OXEntry& entry)
{
    KVViewQuery query(entry.Database());
    query.SelectAll();
    OXEntryCollector collector(CollectorKind::Schedule, query);
    collector.SetShowsBusyTime(true);
    // Takes the first and last day as they are, so the days must not be empty; the caller sees to
    // that.
    collector.SetRange(days.front(), days.back());
    const auto held = collector.Open();
    KV_TRY(collector.Status());

    std::vector<OXKey> items;
    OXEntrySet seen;
    for (const PackedDateTime day : days) {
        auto row = collector.SeekKey(OXKey::StartOfDay(day));
        for (; row && IsSameDay(row->date, day); row = collector.NextEntry(*row)) {
            if (IsItself(entry, *row) || seen.Contains(row->id))
                continue;
            // One row is enough for each item, because its minutes are the same on each of its
            // days. As the days ascend, the row kept is the earliest.
            seen.Add(row->id);
            items.push_back(*row);
        }
    }
    return items;
}

} // namespace

Fallible<std::vector<Conflict>> CheckForConflicts(const OXEntry& entry)
{
    std::vector<Conflict> conflicts;
    const BusyTime time = BusyTimeOf(entry.Record());
    const std::vector<PackedDateTime> days = DaysToCheck(entry);
    if (entry.Type() != EntryType::Schedule || time.IsEmpty() || days.empty())
        return conflicts;

    const auto items = ItemsOn(days, entry);
    KV_TRY(items.Status());
    const OXDatabase& database = entry.Database();
    const WhoCatBitSet attendees = AttendeesOf(database, entry.Record());
    for (const OXKey& item : *items) {
        EntryHeader other;
        const Result read = LoadEntryHeader(database.Sql(), item.id, other);
        // An entry that can no longer be found when its header is loaded is passed over; any other
        // failure ends the check.
        if (read == Result::NotFound)
            continue;
        KV_TRY(read);
        if (!time.Overlaps(BusyTimeOf(other)))
            continue;
        if (const WhoCatBitSet common = attendees & AttendeesOf(database, other); !common.IsEmpty())
            conflicts.push_back({item.id, item.date.StartOfDay(), NamedAssignees(common)});
    }
    return conflicts;
}
