// What the planners do to entries: add one on a day or at a time, and take one that is dropped there.
#pragma once

#include "engine/values/WhoCatBitSet.h"
#include "shell/DropTarget.h"

#include <functional>
#include <optional>

class KVViewQuery;
class OXDatabase;
class OXEntry;
struct EntryRecord;

using RecordChange = std::function<void(EntryRecord&)>;

/// Those whose entries the query's search shows; nothing when it does not search by assignee.
std::optional<WhoCatBitSet> SearchedAssignees(const KVViewQuery& query);

/// Opens the dialog for a new entry, which starts out with the searched assignees and then gets `prefill`.
void AddPlannerEntry(const KVViewQuery& query, EntryType type, const RecordChange& prefill);
/// The same for a schedule item without a time.
void AddEntryOnDay(const KVViewQuery& query, PackedDateTime day);

/// Stores the entry with that change. An occurrence leaves its series for it.
Result ChangeDroppedEntry(OXDatabase& database, const ShownEntry& dropped, const RecordChange& change);
/// Has `derive` store a new entry made from the dropped one, and links the two: all of it, or nothing.
Result DeriveLinkedEntry(OXDatabase& database, const ShownEntry& dropped,
                         const std::function<Fallible<EntryId>(OXEntry&)>& derive);

/// A message gives a task for that day; anything else moves there.
DropEffect DayDropEffect(EntryType type);
Result DropOnDay(OXDatabase& database, const ShownEntry& dropped, PackedDateTime day);

/// Gives a schedule item another day and time. Its alarm moves along, and it ends by midnight.
void MoveToTime(EntryRecord& record, PackedDateTime begin);
/// A schedule item moves there; anything else gives a new one of that length. The item gets the assignees, if any.
Result DropInTimeSlot(OXDatabase& database, const ShownEntry& dropped, PackedDateTime begin, int lengthMinutes,
                      const std::optional<WhoCatBitSet>& assignees = std::nullopt);
