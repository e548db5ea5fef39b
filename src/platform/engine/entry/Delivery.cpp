/*
 * Decides, as a record is about to be written, whose in-baskets it enters, and tells those users
 * once it is stored. Deliver edits the record in place and returns the users concerned, whom
 * AnnounceDelivery takes. A new record gets its id only from the write, so the announcement, which
 * carries that id, has to come after it.
 */
#include "engine/entry/Delivery.h"

#include "engine/KVDBListener.h"
#include "engine/OXDatabase.h"
#include "engine/OXEntry.h"
#include "engine/entry/EntryPeople.h"
#include "engine/notices/NoticeBoard.h"
#include "engine/sql/Transaction.h"

namespace {

bool WasRescheduled(const EntryRecord& record, const EntryRecord& before)
{
    if (record.type == EntryType::Message)
        return false;
    // The end of the range is not compared, so lengthening or shortening a series is no news.
    const bool sameRule = record.recurrence == before.recurrence && record.rangeBegin == before.rangeBegin;
    return record.entryDate != before.entryDate || record.duration != before.duration ||
           (record.IsSeries() && !sameRule);
}

void KeepOnly(RecipientStates& states, const WhoCatBitSet& users)
{
    for (WhoCatBitSet* state : {&states.inBasket, &states.inHistory, &states.answered, &states.declined})
        *state &= users;
}

void SendExternalMail(OXDatabase& database, EntryId id, const WhoCatBitSet& users)
{
    OXEntry entry(database);
    if (!database.Listener().IsExternalMailAvailable() || entry.ReadById(id) != Result::Ok)
        return;
    for (const int user : users.Users()) {
        const QString recipient = ExternalMailName(database, user);
        if (!recipient.isEmpty())
            database.Listener().SendExternalMail({entry.Type(), recipient, entry.GetClipboardText()});
    }
}

} // namespace

WhoCatBitSet Deliver(OXDatabase& database, EntryRecord& record, const EntryRecord* before)
{
    record.delivery = before ? before->delivery : RecipientStates();
    const WhoCatBitSet previousRecipients = before ? before->recipients : WhoCatBitSet();
    const WhoCatBitSet previous = UsersAmong(database, previousRecipients);
    const WhoCatBitSet current = UsersAmong(database, record.recipients);
    // Only users who have dropped out lose their states: from {2, 3} to {3, 4}, user 2 is cleared
    // and user 3 keeps an answer already given.
    KeepOnly(record.delivery, ~previous.Without(current));
    ShareWithRecipients(record, previousRecipients);
    if (record.finished)
        return {};

    // With those same sets, an unchanged date makes only user 4 news, a moved one both 3 and 4.
    WhoCatBitSet news = before && WasRescheduled(record, *before) ? current : current.Without(previous);
    news.SetUser(database.CurrentUser(), false);
    news.SetUser(GuestUser, false);
    // All four states go before the in-basket is set, so an answer to the old time does not
    // outlive a move.
    KeepOnly(record.delivery, ~news);
    record.delivery.inBasket |= news;
    return news;
}

void AnnounceDelivery(OXDatabase& database, Transaction& transaction, const EntryRecord& record,
                      const WhoCatBitSet& users)
{
    if (users.IsEmpty())
        return;
    const auto kind = record.urgent ? KVNetMessage::Kind::UrgentMessage : KVNetMessage::Kind::NewMessage;
    database.Notices().Post(transaction, {kind, record.id, record.modified, users});
    // Mail waits for the commit, because SendExternalMail reads the entry back from the database.
    if (record.type != EntryType::Message)
        transaction.AfterCommit([&database, id = record.id, users] { SendExternalMail(database, id, users); });
}
