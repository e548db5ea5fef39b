// Reading, locking, copying and writing an entry. Its dates, its texts, and finishing or deleting it have the files
// OXEntryDates.cpp, OXEntryTexts.cpp and OXEntryFinishing.cpp beside this one.
#include "engine/OXEntry.h"

#include "engine/EntryWriter.h"
#include "engine/OXDatabase.h"
#include "engine/entry/EntryConversion.h"
#include "engine/entry/EntryPeople.h"
#include "engine/entry/EntryStore.h"
#include "engine/entry/FieldPattern.h"
#include "engine/record/EntrySummary.h"
#include "engine/record/EntryTraits.h"
#include "os/Clock.h"

namespace {

// The trailing blank counts in LoadMessage's test: "RE: Budget" is kept as it is, but "Re:Budget"
// becomes "Re: Re:Budget".
constexpr char ReplyPrefix[] = "Re: ";

// Leaves rights.owner alone. Only the sets that a multiple modify adds to or takes from are
// emptied.
void ClearMembers(EntryRecord& record)
{
    record.assignees = {};
    record.categories = {};
    record.recipients = {};
    record.rights.viewUsers = {};
    record.rights.modifyUsers = {};
}

/// Makes the record a new entry of the current user's.
void Adopt(const UserAccess& access, EntryRecord& record)
{
    // This test has to come before the owner is set below, or it would be asked about a record
    // that already names the current user. From another user's entry only the shared assignees and
    // categories are kept.
    if (!access.Owns(record)) {
        record.assignees = record.assignees.Shared();
        record.categories = record.categories.Shared();
    }
    record.rights.owner = access.user;
    ForgetIdentity(record);
}

QString Quoted(const QString& text)
{
    // Every line gets the mark, the first one through the literal in front: "a\nb" becomes two
    // line breaks, then "> a" and "> b". The blank line leaves room for the answer above the
    // quotation.
    return "\n\n> " + text.split(u'\n').join("\n> ");
}

} // namespace

OXEntry::OXEntry(OXDatabase& database)
    : m_database(&database)
{
}

void OXEntry::InitNew(EntryType type, bool finished)
{
    Reset();
    m_masked = false;
    m_record = {};
    m_record.type = type;
    m_record.rights.owner = m_database->CurrentUser();

    const PackedDateTime now = DateToday();
    m_record.created = now;
    m_record.modified = now;
    // Only a phone call keeps the time of day. The other dated types get today's date with NoTime,
    // so they start without a time.
    if (NeedsDate(type))
        m_record.entryDate = type == EntryType::PhoneCall ? now : now.WithMinute(NoTime);
    if (type == EntryType::Task && finished) {
        m_record.finished = true;
        m_record.finishedOn = now;
    }
    // Comes last, when the record already has its type and owner.
    ApplyUserDefaults(*m_database, m_record);
}

Result OXEntry::ReadById(EntryId id, ReadMode mode)
{
    // Reading the same entry again does not cost a lock that is held.
    HeldLock lock = id == m_record.id ? std::move(m_lock) : HeldLock();
    // The lock is tried before the record is loaded, so that what is read is what was locked. A
    // refusal is only remembered here, because whether it matters depends on the user's rights,
    // which are known after loading.
    Result locked = Result::Ok;
    if (mode == ReadMode::ForChange && !lock.IsHeld())
        locked = m_database->Locks().Acquire(LockKind::Entry, id, lock);

    EntryRecord record;
    // Records read ahead may be older than the stored ones, so a read for change goes to the
    // database.
    const auto ahead = mode == ReadMode::ReadOnly ? m_readAhead.find(id) : m_readAhead.end();
    if (ahead != m_readAhead.end())
        record = ahead->second;
    else
        KV_TRY(LoadEntryRecord(m_database->Sql(), id, record));
    const UserAccess access = m_database->Access();
    // A user who may change the entry gets the lock's refusal as the result. For one who may not,
    // the refusal is dropped, a lock that was obtained is given back, and the read goes on.
    if (access.CanModify(record))
        KV_TRY(locked);
    else
        lock.Release();

    // Reset releases m_lock, so the lock can only be put back after it. Until this point an early
    // return leaves the previous record and its changes in place.
    Reset();
    m_lock = std::move(lock);
    // Has to be decided on the full record, before the next line masks it or moves it away.
    m_masked = !access.CanView(record);
    m_record = m_masked ? MaskRecord(record) : std::move(record);
    return Result::Ok;
}

Result OXEntry::ReadAhead(std::span<const EntryId> ids)
{
    // Cleared first, so that no record of an earlier pass can be taken for one of this pass.
    m_readAhead.clear();
    return LoadEntryRecords(m_database->Sql(), ids, m_readAhead);
}

Result OXEntry::Lock()
{
    // A new entry has nothing stored to lock. A copy made by MakeOccurrenceCopy is new too, but
    // writing it changes the series, so for it the lock on the series is taken below.
    if (IsLocked() || (IsNew() && !m_splitFrom))
        return Result::Ok;
    if (!CanModify())
        return Result::AccessDenied;
    return m_database->Locks().Acquire(LockKind::Entry, m_splitFrom ? m_splitFrom->series : Id(), m_lock);
}

Result OXEntry::WhileLocked(WriteMode mode, const std::function<Result()>& work)
{
    // A lock taken just for this work is released whatever the outcome, even with KeepLock. One
    // held before survives a failure, so the caller can try again, and is released only after
    // success with ReleaseLock.
    const bool wasLocked = IsLocked();
    KV_TRY(Lock());
    const Result result = work();
    if (!wasLocked || (result == Result::Ok && mode == WriteMode::ReleaseLock))
        Unlock();
    return result;
}

void OXEntry::Reset()
{
    // m_record, m_masked and the records read ahead are not touched. A caller that wants to keep
    // the lock must move it out first, as ReadById does.
    Unlock();
    m_reference.reset();
    m_changes = {};
    m_modifyOptions = {};
    m_splitFrom.reset();
}

bool OXEntry::CanView() const
{
    return !m_masked;
}

bool OXEntry::CanModify() const
{
    return !m_masked && m_database->Access().CanModify(m_record);
}

bool OXEntry::CanDelete() const
{
    return !m_masked && m_database->Access().CanDelete(m_record);
}

void OXEntry::KeepReferenceCopy()
{
    m_reference = std::make_unique<EntryRecord>(m_record);
}

void OXEntry::CompareAssignees(const WhoCatBitSet& previousAssignees)
{
    // With the default empty set every assignee counts as newly assigned, which is what
    // WriteDerived relies on for a new entry.
    ShareWithAssignees(*m_database, m_record, previousAssignees);
}

void OXEntry::CompareNotifyList(const WhoCatBitSet& previousRecipients)
{
    ShareWithRecipients(m_record, previousRecipients);
}

void OXEntry::Duplicate()
{
    // The lock belongs to the stored entry, which this record no longer stands for. m_masked stays
    // set, so a copy of a masked entry is still refused by Store.
    Reset();
    Adopt(m_database->Access(), m_record);
}

void OXEntry::PrepareMove(PackedDateTime day)
{
    Duplicate();
    if (m_record.IsRecurring())
        m_record.ClearSeries();
    m_record.exceptions.clear();
    m_record.MoveToDay(day);
}

void OXEntry::MakeOccurrenceCopy(PackedDateTime day)
{
    // Must be noted before ForgetIdentity clears the id. Unlike Duplicate, this neither calls
    // Reset, which would give up the lock on the series, nor makes the current user the owner.
    m_splitFrom = Occurrence{Id(), day};
    m_reference.reset();
    ForgetIdentity(m_record);
    m_record.ClearSeries();
    m_record.exceptions.clear();
    m_record.MoveToDay(day);
}

Result OXEntry::ChangeType(EntryType type)
{
    if (Type() == EntryType::Message || type == EntryType::Multiple)
        return Result::InvalidArgument;
    // As a message it would be its owner's word, and lost to those who share it now.
    if (!CanModify() || (type == EntryType::Message && !m_database->Access().Owns(m_record)))
        return Result::AccessDenied;
    m_record = ConvertRecord(m_record, type);
    // What the new type cannot hold has gone into the note, so the text counts as changed.
    MarkChanged(EntryChange::Text);
    return Result::Ok;
}

void OXEntry::LoadMessage(bool includeOriginalText)
{
    // InitNew replaces m_record, so all that the answer takes from the original has to come from
    // this copy.
    const EntryRecord original = m_record;
    InitNew(EntryType::Message);
    const QString subject = FormatEntrySummary(original);
    m_record.title = subject.startsWith(ReplyPrefix, Qt::CaseInsensitive) ? subject : ReplyPrefix + subject;
    m_record.categories = original.categories.Shared();
    // If user 4 answers an entry of user 7, it goes to user 7. If user 7 answers it, it goes to
    // the original's recipients instead of back to user 7.
    const bool isOwn = original.rights.owner == m_database->CurrentUser();
    m_record.recipients = isOwn ? original.recipients : WhoCatBitSet::OfUser(original.rights.owner);
    // Cut after quoting, since the marks make the text longer: a text that just fits before may be
    // too long afterwards.
    if (includeOriginalText && !original.text.isEmpty())
        m_record.text = Quoted(PlainNoteText(original)).left(EntryRecord::MaxTextLength);
}

Result OXEntry::Write(WriteMode mode)
{
    return Store(mode, WriteOrigin::Edit);
}

Result OXEntry::WriteAsNew()
{
    Duplicate();
    return Write();
}

Result OXEntry::WriteImported()
{
    return Store(WriteMode::ReleaseLock, WriteOrigin::Import);
}

Result OXEntry::Store(WriteMode mode, WriteOrigin origin)
{
    if (m_masked)
        return Result::AccessDenied;
    // Has to be asked before the write, which gives the record its id.
    const bool wasNew = IsNew();
    // A new entry has no id to lock yet, so KeepLock is met after the write instead. For an
    // occurrence copy, this releases the lock on the series once the copy is stored.
    KV_TRY(WhileLocked(wasNew ? WriteMode::ReleaseLock : mode, [&] {
        // On a copy, so that after a failure the caller can try again with the same record.
        EntryRecord record = m_record;
        // An import writes each entry inside the transaction of its batch.
        EntryWriter writer(*m_database, origin == WriteOrigin::Import ? Nesting::Joined : Nesting::Savepoint);
        KV_TRY(m_splitFrom ? writer.WriteOccurrence(record, m_splitFrom->series, m_splitFrom->day)
                           : writer.Write(record, origin));
        // The listener runs inside Commit, and may look at this object.
        std::swap(m_record, record);
        // After the swap, record holds the state from before the write, and a failed commit puts
        // it back.
        const Result result = writer.Commit();
        if (result != Result::Ok)
            m_record = std::move(record);
        return result;
    }));
    // Reached only after success, so a failed write keeps the occurrence and the changes for
    // another try. It must precede Lock below, which would otherwise lock the series instead of
    // the new entry.
    m_splitFrom.reset();
    m_changes = {};
    // The entry is stored by now, so failing to get the lock does not make the write fail.
    // IsLocked tells the caller.
    if (wasNew && mode == WriteMode::KeepLock)
        static_cast<void>(Lock());
    return Result::Ok;
}

void OXEntry::PrepareMultipleModify()
{
    ClearMembers(m_record);
    m_record.ClearDate();
    m_record.finishedOn = {};
    // Taken last, so that the copy starts with empty sets as well.
    KeepReferenceCopy();
}

Result OXEntry::ApplyChangedFields(const OXEntry& pattern)
{
    const UserAccess access = m_database->Access();
    // Changing rights takes ownership on top of the right to modify.
    const bool changesRights = pattern.m_changes.testAnyFlags(EntryChange::Rights | EntryChange::DeleteRight);
    if (!CanModify() || (changesRights && !access.Owns(m_record)))
        return Result::AccessDenied;

    const WhoCatBitSet previousAssignees = m_record.assignees;
    const EntryRecord noRemovals;
    // A pattern without a reference copy takes nothing away: the empty record stands in for it.
    const EntryRecord& removals = pattern.m_reference ? *pattern.m_reference : noRemovals;
    FieldPattern{pattern.m_record, removals, pattern.m_changes, pattern.m_modifyOptions}.ApplyTo(m_record);
    CompareAssignees(previousAssignees);
    return Write();
}

Fallible<EntryId> OXEntry::MakeEntryForDate(PackedDateTime day, bool finished) const
{
    EntryRecord task = ConvertRecord(m_record, EntryType::Task);
    task.ClearSeries();
    task.entryDate = day.WithMinute(NoTime);
    task.finished = finished;
    // The given day is joined with the present time of day: finishing for 12 May at 14:05 gives 12
    // May, 14:05, even if today is another day.
    task.finishedOn = finished ? day.WithMinute(DateToday().Minute()) : PackedDateTime();
    return WriteDerived(std::move(task));
}

Fallible<EntryId> OXEntry::PlaceInTimeSlot(PackedDateTime day, int minute, int lengthMinutes) const
{
    EntryRecord item = ConvertRecord(m_record, EntryType::Schedule);
    item.ClearSeries();
    item.entryDate = day.WithMinute(minute);
    // The item ends at midnight at the latest: 60 minutes asked for at minute 1410 (23:30) become
    // 30.
    item.duration = DurationWord::OfMinutes(qMin(lengthMinutes, MinutesPerDay - minute));
    return WriteDerived(std::move(item));
}

Fallible<EntryId> OXEntry::WriteDerived(EntryRecord record) const
{
    if (m_masked)
        return Result::AccessDenied;
    Adopt(m_database->Access(), record);
    record.recipients = {};
    record.alarmMinute = NoTime;

    OXEntry derived(*m_database);
    // Something made from a message takes the user's default rights rather than the message's, and
    // the default assignees if the message has none. They are copied out here because
    // derived.m_record is replaced below.
    if (Type() == EntryType::Message) {
        derived.InitNew(record.type);
        record.rights = derived.m_record.rights;
        record.assignees = m_record.assignees.IsEmpty() ? derived.m_record.assignees : m_record.assignees;
    }
    derived.m_record = std::move(record);
    derived.CompareAssignees();
    KV_TRY(derived.Write());
    return derived.Id();
}
