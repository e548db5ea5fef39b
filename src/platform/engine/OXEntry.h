// One entry of a database: its record, and the operations that read, store, finish and delete it.
#pragma once

#include "engine/locks/KVLockTable.h"
#include "engine/record/EntryBatch.h"
#include "engine/record/EntryChanges.h"
#include "engine/record/EntryRecord.h"

#include <functional>
#include <map>
#include <span>

class OXDatabase;
enum class WriteOrigin;

enum class ReadMode {
    ReadOnly,
    /// Locks the entry, or gives Result::EntryInUse. One that the user may not change is read without a lock.
    ForChange,
};

enum class WriteMode {
    ReleaseLock,
    KeepLock,
};

/// Every operation checks the user's rights (Result::AccessDenied) and others' locks (Result::EntryInUse), is stored
/// whole or not at all, and tells the listener. None shows an error itself. The lock ends with the object.
class OXEntry {
public:
    struct Occurrence {
        EntryId series;
        PackedDateTime day;
    };

    explicit OXEntry(OXDatabase& database);
    OXEntry(OXEntry&&) = default;
    OXEntry& operator=(OXEntry&&) = default;
    virtual ~OXEntry() = default;

    OXDatabase& Database() const { return *m_database; }
    EntryRecord& Record() { return m_record; }
    const EntryRecord& Record() const { return m_record; }
    EntryId Id() const { return m_record.id; }
    EntryType Type() const { return m_record.type; }
    bool IsNew() const { return m_record.id == NoEntry; }

    // Reading

    /// An empty entry of the user's, with the user's default rights, assignees and categories. Schedule items, calls
    /// and expenses are dated today.
    void InitNew(EntryType type, bool finished = false);
    /// An entry that the user may not view comes masked: it keeps only its times and assignees.
    Result ReadById(EntryId id, ReadMode mode = ReadMode::ReadOnly);
    /// Reads those records in one go, for the ReadById calls that follow. Only a read-only ReadById takes from them;
    /// they stay until the next ReadAhead, so read them within the same read pass.
    Result ReadAhead(std::span<const EntryId> ids);
    Result Lock();
    void Unlock() { m_lock.Release(); }
    bool IsLocked() const { return m_lock.IsHeld(); }
    /// Gives up the lock and forgets the reference copy and the changes. The record stays.
    void Reset();

    bool CanView() const;
    bool CanModify() const;
    bool CanDelete() const;

    // Editing

    /// Keeps the record as it is now, to compare with later.
    void KeepReferenceCopy();
    EntryRecord* ReferenceCopy() { return m_reference.get(); }
    const EntryRecord* ReferenceCopy() const { return m_reference.get(); }
    EntryChanges Changes() const { return m_changes; }
    void MarkChanged(EntryChanges changes) { m_changes |= changes; }
    /// A multiple modify in which the user has taken a change back.
    void UnmarkChanged(EntryChanges changes) { m_changes &= ~changes; }

    /// Users newly assigned to it may view and modify it, and are notified of a schedule item or task.
    void CompareAssignees(const WhoCatBitSet& previousAssignees = {});
    /// Users newly notified of it may view it.
    void CompareNotifyList(const WhoCatBitSet& previousRecipients = {});

    // These change the record only. The next Write stores it.

    /// Makes the record a new entry of the user's with the same content.
    void Duplicate();
    /// As Duplicate, for a copy dropped on a day: a recurring entry gives a single one.
    void PrepareMove(PackedDateTime day);
    /// Makes the record a single entry for one day of its series. The lock on the series stays; Write then stores the
    /// copy, takes that day out of the series and links the two, all in one step.
    void MakeOccurrenceCopy(PackedDateTime day);
    /// The occurrence whose place such a copy takes, until it is written.
    const std::optional<Occurrence>& SplitFrom() const { return m_splitFrom; }
    /// Keeps what the new type can hold, and writes the rest into the note. A message cannot change its type.
    Result ChangeType(EntryType type);
    /// Makes the record a new message that answers it, addressed to its owner.
    void LoadMessage(bool includeOriginalText);

    // Storing

    /// Adds a new entry, or replaces a stored one. Without the lock, it refuses to overwrite a change made since the
    /// entry was read. Afterwards the record is as stored, with its id.
    Result Write(WriteMode mode = WriteMode::ReleaseLock);
    /// Duplicate, then Write.
    Result WriteAsNew();
    /// Write for an entry from elsewhere: it keeps its dates, UUID, revision and recipient states where it has them,
    /// and notifies nobody. A new one whose UUID is taken gets another.
    Result WriteImported();

    /// Empties the sets of this pattern entry and of its reference copy. The record then collects the members to add,
    /// and the reference copy those to take away.
    void PrepareMultipleModify();
    MultipleModifyOptions& ModifyOptions() { return m_modifyOptions; }
    /// Copies the pattern's changed fields, as far as this type has them, and writes the entry.
    Result ApplyChangedFields(const OXEntry& pattern);

    /// Stores a task made from this entry, due or finished on that day, and gives its id.
    Fallible<EntryId> MakeEntryForDate(PackedDateTime day, bool finished = false) const;
    /// Stores a schedule item made from this entry, and gives its id.
    Fallible<EntryId> PlaceInTimeSlot(PackedDateTime day, int minute, int lengthMinutes) const;

    // Finishing and deleting

    /// Finishes a task, clears the follow-up of a note or address, submits an expense, or deals with a message. Of a
    /// series it finishes one occurrence.
    Result FinishTask(EntryBatch& batch);
    Result FinishTask();
    /// Takes a message or notification out of the user's in-basket, asking the listener how. It needs no modify right.
    Result FinishMessage(EntryBatch& batch);
    /// The same without a question. A message that no recipient holds any longer is deleted.
    Result RemoveFromInBasket(bool saveToHistory);
    /// Asks the listener which occurrences of a recurring schedule item or task are meant (Result::Cancelled).
    Result DeleteEntry(EntryBatch& batch);
    /// The whole entry, without a question.
    Result DeleteEntry();
    /// A series that has no day left is deleted.
    Result RemoveOccurrence(PackedDateTime day);

    // Dates

    bool IsMultiDay() const { return m_record.IsMultiDay(); }
    bool IsOccurrence(PackedDateTime day) const;
    /// The entry's date, the first day of a multi-day event, or the first pending occurrence of a series.
    PackedDateTime StartDate() const;
    PackedDateTime EndDate() const;
    /// The longest advance notice in days, which is one period of a series; nothing for no limit.
    std::optional<int> GetMaxNoticeDays() const;

    // Texts and links

    /// The end time of a schedule item, or the last day of a multi-day event; empty when it has no end.
    QString GetDateText() const;
    QString GetCreatorName() const;
    /// Empty when the user may not view the entry.
    QString GetClipboardText() const;
    std::vector<EntryId> GetLinkedIds() const;

private:
    Result Store(WriteMode mode, WriteOrigin origin);
    /// Does the work under the lock, taking it for the moment when it is not held. A failure leaves it as it was.
    Result WhileLocked(WriteMode mode, const std::function<Result()>& work);
    Result Delete(const SeriesScope& scope);
    Result LeaveFolders(const MessageResponse& response);
    PackedDateTime OccurrenceFor(const EntryBatch& batch) const;
    Fallible<EntryId> WriteDerived(EntryRecord record) const;

    OXDatabase* m_database;
    EntryRecord m_record;
    std::unique_ptr<EntryRecord> m_reference;
    EntryChanges m_changes;
    MultipleModifyOptions m_modifyOptions;
    HeldLock m_lock;
    std::optional<Occurrence> m_splitFrom;
    bool m_masked = false;
    std::map<EntryId, EntryRecord> m_readAhead;
};
