/*
 * Carries out what planners do with entries: opening the dialog for a new one, and moving or
 * deriving one on a drop. A drop on a day or a time first looks at the entry's type. One that
 * moves goes through ChangeDroppedEntry, which stores the changed record, and one that gives rise
 * to a new entry goes through DeriveLinkedEntry, which also links the two. Failures come back to
 * the caller as a Result.
 */
#include "views/planner/PlannerEntries.h"

#include "controls/calendar/CalendarDropTarget.h"
#include "engine/OXDatabase.h"
#include "engine/OXEntry.h"
#include "engine/StoreTogether.h"
#include "engine/query/KVViewQuery.h"
#include "engine/whocat/KVWhoCatMgr.h"
#include "shell/Permissions.h"
#include "shell/Services.h"

std::optional<WhoCatBitSet> SearchedAssignees(const KVViewQuery& query)
{
    const std::optional<MemberCriterion>& criterion = query.Search().assignees;
    if (!criterion)
        return std::nullopt;
    if (criterion->match != BooleanOperator::Not)
        return criterion->selected;
    // A search for all but some people shows the entries of everybody else in use, so those are
    // the ones returned.
    return query.Database().WhoCat().InUse(WhoCatFamily::Assignees).Without(criterion->selected);
}

void AddPlannerEntry(const KVViewQuery& query, EntryType type, const RecordChange& prefill)
{
    if (!EntryEditing::Provided() || !MayChangeEntries())
        return;
    // The function holds copies of the assignees and of `prefill`, so it does not depend on the
    // query. `prefill` runs after the assignees are set and may replace them, and the two
    // comparisons come last so that they see the final record.
    EntryEditing::Require().NewEntry(type, [assignees = SearchedAssignees(query), prefill](OXEntry& entry) {
        if (assignees)
            entry.Record().assignees = *assignees;
        prefill(entry.Record());
        entry.CompareAssignees();
        entry.CompareNotifyList();
    });
}

void AddEntryOnDay(const KVViewQuery& query, PackedDateTime day)
{
    AddPlannerEntry(query, EntryType::Schedule,
                    [day](EntryRecord& record) { record.entryDate = day.WithMinute(NoTime); });
}

Result ChangeDroppedEntry(OXDatabase& database, const ShownEntry& dropped, const RecordChange& change)
{
    OXEntry entry(database);
    KV_TRY(entry.ReadById(dropped.id, ReadMode::ForChange));
    // The days of a multi-day event move together.
    if (dropped.generatedOccurrence && !entry.IsMultiDay())
        entry.MakeOccurrenceCopy(dropped.date);
    // The change comes after the copy is made, so it applies to that one occurrence and not to the
    // series.
    change(entry.Record());
    return entry.Write();
}

Result DeriveLinkedEntry(OXDatabase& database, const ShownEntry& dropped,
                         const std::function<Fallible<EntryId>(OXEntry&)>& derive)
{
    return StoreTogether(database, [&] {
        OXEntry source(database);
        KV_TRY(source.ReadById(dropped.id));
        const Fallible<EntryId> derived = derive(source);
        // The status is checked before the id is read, as a failed derivation has none to link.
        KV_TRY(derived.Status());
        return database.LinkEntries(*derived, dropped.id);
    });
}

DropEffect DayDropEffect(EntryType type)
{
    return type == EntryType::Message ? DropEffect::Copy : DropEffect::Move;
}

Result DropOnDay(OXDatabase& database, const ShownEntry& dropped, PackedDateTime day)
{
    if (dropped.type != EntryType::Message)
        return MoveEntryToDay(database, dropped, day);
    return DeriveLinkedEntry(database, dropped, [day](OXEntry& message) { return message.MakeEntryForDate(day); });
}

void MoveToTime(EntryRecord& record, PackedDateTime begin)
{
    // An event of several days has no time: it keeps its days from the one it was dropped on.
    if (record.IsMultiDay()) {
        record.MoveToDay(begin);
        return;
    }
    if (record.HasAlarm() && record.entryDate.HasTime()) {
        // The shift is taken while the record still has its old time. An item moved from 9:00 to
        // 14:00 shifts by 300, so an alarm at 8:45 goes to 13:45. An alarm that would fall before
        // the day is set to 0:00.
        const int shift = begin.Minute() - record.entryDate.Minute();
        record.alarmMinute = std::clamp(record.alarmMinute + shift, 0, MinutesPerDay - 1);
    }
    record.entryDate = begin;
    // An item of 120 minutes dropped at 23:00 keeps min(120, 1440 - 1380) = 60.
    record.duration = DurationWord::OfMinutes(std::min(record.duration.Minutes(), MinutesPerDay - begin.Minute()));
}

Result DropInTimeSlot(OXDatabase& database, const ShownEntry& dropped, PackedDateTime begin, int lengthMinutes,
                      const std::optional<WhoCatBitSet>& assignees)
{
    if (dropped.type == EntryType::Schedule) {
        return ChangeDroppedEntry(database, dropped, [&](EntryRecord& record) {
            MoveToTime(record, begin);
            // Without given assignees the item keeps its own.
            record.assignees = assignees.value_or(record.assignees);
        });
    }
    return DeriveLinkedEntry(database, dropped, [&](OXEntry& source) {
        source.Record().assignees = assignees.value_or(source.Record().assignees);
        return source.PlaceInTimeSlot(begin, begin.Minute(), lengthMinutes);
    });
}
