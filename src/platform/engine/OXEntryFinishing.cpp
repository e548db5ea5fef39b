// The operations of OXEntry that finish or delete an entry, or take it out of the user's message folders.
#include "engine/OXEntry.h"

#include "engine/EntryWriter.h"
#include "engine/KVDBListener.h"
#include "engine/OXDatabase.h"
#include "engine/alarms/KVAlarmFile.h"
#include "engine/entry/EntryRow.h"
#include "engine/entry/EntryStore.h"
#include "engine/notices/ChangeNotifier.h"
#include "os/Clock.h"

namespace {

IncomingKind IncomingKindOf(EntryType type)
{
    if (type == EntryType::Message)
        return IncomingKind::Message;
    return type == EntryType::Schedule ? IncomingKind::MeetingNotification : IncomingKind::EntryNotification;
}

void ApplyResponse(EntryHeader& entry, int user, const MessageResponse& response)
{
    // A reference, so the changes below go straight into the caller's header.
    RecipientStates& states = entry.delivery;
    states.inBasket.SetUser(user, false);
    states.inHistory.SetUser(user, entry.type == EntryType::Message && response.keepOrAttend);
    // For a schedule item an answer means attending or declining, so it is recorded only if the
    // user was asked. RemoveFromInBasket passes asked as false and leaves both states as they
    // were. For other types, leaving the in-basket counts as answered.
    if (entry.type != EntryType::Schedule) {
        states.answered.SetUser(user);
    } else if (response.asked) {
        states.answered.SetUser(user);
        states.declined.SetUser(user, !response.keepOrAttend);
    }
}

} // namespace

Result OXEntry::FinishTask()
{
    EntryBatch batch;
    return FinishTask(batch);
}

Result OXEntry::FinishTask(EntryBatch& batch)
{
    // Comes before the rights check, because a recipient may deal with a message without being
    // allowed to modify it.
    if (Type() == EntryType::Message)
        return FinishMessage(batch);
    if (!CanModify())
        return Result::AccessDenied;

    const bool isFollowUp = Type() == EntryType::Note || Type() == EntryType::Address;
    if (isFollowUp && m_record.IsRecurring()) {
        // The finished follow-up becomes an exception of the series, and later ones remain. An
        // invalid day adds nothing.
        const QDate day = OccurrenceFor(batch).ToQDate();
        if (day.isValid())
            m_record.exceptions.push_back(day);
    } else if (isFollowUp) {
        m_record.ClearDate();
    } else if (Type() == EntryType::Expense) {
        m_record.submitted = true;
    } else if (Type() == EntryType::Task && !m_record.finished) {
        // Must come before the record is marked finished, so that the mark goes on the copy for
        // one day and not on the series. Of a task due each Monday, finishing the 4th stores a
        // single finished task for the 4th, and the series goes on without that day.
        if (m_record.IsRecurring())
            MakeOccurrenceCopy(OccurrenceFor(batch));
        m_record.finished = true;
        m_record.finishedOn = DateToday();
    } else if (!m_changes) {
        // There is nothing to finish or store, but the lock is given up as Write would have done.
        // With changes waiting, control goes on to Write instead.
        Unlock();
        return Result::Ok;
    }
    return Write();
}

Result OXEntry::FinishMessage(EntryBatch& batch)
{
    Unlock();
    // Set before the first possible return, so that an answer from the previous entry of the batch
    // does not carry over.
    batch.reply = ReplyMode::None;
    EntryHeader stored;
    // Read afresh, since the message may have left the in-basket after this object was read. That
    // is no error, unless the entry is masked.
    KV_TRY(LoadEntryHeader(m_database->Sql(), Id(), stored));
    if (!stored.delivery.inBasket.HasUser(m_database->CurrentUser()))
        return m_masked ? Result::AccessDenied : Result::Ok;

    // The question comes before the transaction begins, so none opened here waits for the user.
    const auto response = m_database->Listener().ShowIncomingMessage(IncomingKindOf(Type()), Type());
    if (!response)
        return Result::NotConfirmed;

    // The task, its link to the message and the change of folders are committed together.
    // LeaveFolders opens its own transaction inside this one.
    Transaction transaction(m_database->Sql());
    if (response->createTask) {
        const Fallible<EntryId> task = MakeEntryForDate(DateToday());
        KV_TRY(task.Status());
        KV_TRY(m_database->LinkEntries(*task, Id()));
    }
    KV_TRY(LeaveFolders(*response));
    KV_TRY(transaction.Commit());
    // Handed out only after the commit, so a failure leaves the batch without a reply to make.
    batch.reply = response->reply;
    return Result::Ok;
}

Result OXEntry::RemoveFromInBasket(bool saveToHistory)
{
    return LeaveFolders({.keepOrAttend = saveToHistory, .asked = false});
}

// Only the user's own state changes, so this neither needs the lock nor makes a new revision.
Result OXEntry::LeaveFolders(const MessageResponse& response)
{
    OXDatabase& database = *m_database;
    const int user = database.CurrentUser();
    Transaction transaction(database.Sql());
    EntryHeader stored;
    KV_TRY(LoadEntryHeader(database.Sql(), Id(), stored));
    // Being in the history is enough here, whereas FinishMessage goes on only for an entry in the
    // in-basket.
    if (!stored.delivery.inBasket.HasUser(user) && !stored.delivery.inHistory.HasUser(user))
        return Result::AccessDenied;

    ApplyResponse(stored, user, response);
    transaction.Execute("DELETE FROM alarms WHERE entry = ? AND user = ? AND kind = ?", Id(), user,
                        AlarmKind::UrgentMessage);
    // Counted after ApplyResponse, so the user's own departure is included. If user 5 has already
    // gone and user 3 now leaves without saving, both sets are empty and the message can be
    // erased.
    const bool isHeld = !stored.delivery.inBasket.IsEmpty() || !stored.delivery.inHistory.IsEmpty();
    // Lives to the end of the method, so the lock covers the commit too. If someone else holds the
    // entry, the message is not erased and just its header is updated.
    HeldLock unlessBeingEdited;
    if (stored.type == EntryType::Message && !isHeld &&
        (IsLocked() || database.Locks().Acquire(LockKind::Entry, Id(), unlessBeingEdited) == Result::Ok))
        EraseEntry(transaction, Id());
    else
        UpdateEntryHeader(transaction, stored);

    database.Notifier().Changed(transaction);
    transaction.AfterCommit(
        [&database] { database.Listener().NotifyNewMessage(database.HasWaitingMessages(), NoEntry); });
    KV_TRY(transaction.Commit());
    // Copied only after the commit, so a failure leaves this object's record as it was.
    m_record.delivery = stored.delivery;
    Unlock();
    return Result::Ok;
}

Result OXEntry::DeleteEntry()
{
    // Another user's message is not deleted for everyone: it just leaves this user's folders.
    if (Type() == EntryType::Message && !m_database->Access().Owns(m_record))
        return RemoveFromInBasket(false);
    return Delete({SeriesScope::Extent::Series});
}

Result OXEntry::DeleteEntry(EntryBatch& batch)
{
    if (batch.inMessagesView && !m_database->Access().Owns(m_record))
        return RemoveFromInBasket(false);

    const bool asksScope = m_record.IsRecurring() && (Type() == EntryType::Schedule || Type() == EntryType::Task);
    // Set by an earlier answer in the same batch, so the question is not repeated for each further
    // series.
    if (!asksScope || batch.deleteAllSeries)
        return DeleteEntry();
    // Checked before asking, so that the user is not questioned about a deletion that would be
    // refused.
    if (!CanDelete())
        return Result::AccessDenied;

    const std::optional<SeriesScope> scope = m_database->Listener().AskRecurringScope(*this, OccurrenceFor(batch));
    if (!scope)
        return Result::Cancelled;
    batch.deleteAllSeries = scope->extent == SeriesScope::Extent::AllSelected;
    return Delete(*scope);
}

Result OXEntry::RemoveOccurrence(PackedDateTime day)
{
    return Delete({SeriesScope::Extent::Occurrence, day});
}

Result OXEntry::Delete(const SeriesScope& scope)
{
    return WhileLocked(WriteMode::ReleaseLock, [&] {
        EntryWriter writer(*m_database);
        // An unwritten occurrence copy has no stored entry of its own. Deleting it takes its day
        // out of the series, whatever scope was passed.
        if (m_splitFrom)
            KV_TRY(writer.Delete(m_splitFrom->series, {SeriesScope::Extent::Occurrence, m_splitFrom->day}));
        else
            KV_TRY(writer.Delete(Id(), scope));
        KV_TRY(writer.Commit());
        // What is left of a series, so that this object can go on with it.
        static_cast<void>(LoadEntryRecord(m_database->Sql(), Id(), m_record));
        return Result::Ok;
    });
}
