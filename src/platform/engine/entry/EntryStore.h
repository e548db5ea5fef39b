// Reads and writes the rows of an entry. Nothing here checks rights or locks: outside the engine, use OXEntry.
#pragma once

#include "engine/entry/EntryRow.h"
#include "engine/record/EntryRecord.h"
#include "os/Result.h"

#include <functional>
#include <map>
#include <span>

class SqlConnection;
class Transaction;

/// These give Result::NotFound for an id that is not stored.
Result LoadEntryHeader(SqlConnection& sql, EntryId id, EntryHeader& header);
Result LoadEntryRecord(SqlConnection& sql, EntryId id, EntryRecord& record);
/// Adds the records of those ids to the map, in one read. An id that is not stored is left out.
Result LoadEntryRecords(SqlConnection& sql, std::span<const EntryId> ids, std::map<EntryId, EntryRecord>& records);
/// The ids of the entries of one type, in their order.
Fallible<std::vector<EntryId>> EntryIdsOfType(SqlConnection& sql, EntryType type);
/// What ScanStoredBodies reads beside the fields.
enum class BodyParts { Fields, FieldsAndNote };
/// The fields of the entries of those ids as they are stored, and their notes if asked for, handed to `take` in one
/// statement that reads nothing else of them. An id that is not stored is left out; the note is empty unless asked for.
Result ScanStoredBodies(SqlConnection& sql, std::span<const EntryId> ids, BodyParts parts,
                        const std::function<void(EntryId id, QByteArrayView storedFields, QString note)>& take);
/// The headers of the entries of those ids, in one statement. An id that is not stored is left out.
Result ScanEntryHeaders(SqlConnection& sql, std::span<const EntryId> ids,
                        const std::function<void(const EntryHeader&)>& take);
/// DecodeEntryFields, quicker for the form that the program writes.
bool DecodeStoredFields(QByteArrayView storedFields, EntryRecord& record);
std::vector<QDate> LoadExceptions(SqlConnection& sql, EntryId id);
/// Hands each day that one of those series leaves out to `add`, series by series and each one's days in order, in
/// one read for any number of them.
Result ReadExceptions(SqlConnection& sql, std::span<const EntryId> series,
                      const std::function<void(EntryId series, QDate day)>& add);
/// The ids as one JSON array, for a statement that reads them with "IN (SELECT value FROM json_each(?))". It is text,
/// since the JSON functions take no blob.
QString IdArray(std::span<const EntryId> ids);

/// Marks the record as a new version, modified now.
void StampRevision(EntryRecord& record);
/// A time-ordered (version 7) UUID for an entry that has none yet: random but for the time of its making.
QUuid NewEntryUuid();
/// Where the UUID of a record that is saved comes from.
enum class UuidOrigin {
    /// Stored before, or brought along by an import or a synchronisation: a deleted entry may have had it.
    Known,
    /// Made by NewEntryUuid for this record: no tombstone can hold it.
    MadeNow,
};
/// Adds or replaces the entry with its search words and phone numbers. The parent is the revision that it replaces.
/// Saving a UUID takes away the tombstone that an earlier deletion left under it.
void SaveEntryRecord(Transaction& transaction, EntryRecord& record, qint64 parentRevision,
                     UuidOrigin uuidOrigin = UuidOrigin::Known);
/// A record as a rebuild copies it, with the texts that its rows hold besides the record's own: they take longer to
/// make than to write, and can be made on another thread, ahead of the writing.
struct CopiedEntry {
    explicit CopiedEntry(EntryRecord from);

    EntryRecord record;
    EntrySortKeys keys;
    QByteArray fields;
    QString words;
};
/// A rebuild writes each row of a record once, under its own id, into files that hold no entry of that id yet, in
/// three parts that need not go to the same file: the row of the entries' table; its line in the change log and its
/// body; and what the searches look it up by, its search words, exceptions and phone numbers. Its revision is the
/// caller's.
void CopyEntryRow(Transaction& transaction, const CopiedEntry& entry);
void CopyEntryBody(Transaction& transaction, const CopiedEntry& entry);
void CopyEntryLookups(Transaction& transaction, const CopiedEntry& entry);
/// Removes the entry with its links and alarms, and leaves a tombstone.
void EraseEntry(Transaction& transaction, EntryId id);

/// The position after the last note.
qint64 NextNotePosition(SqlConnection& sql);
/// A free position behind `after`, which may be 0 for the top. It moves later notes when there is no room.
qint64 MakeNotePosition(Transaction& transaction, qint64 after);
