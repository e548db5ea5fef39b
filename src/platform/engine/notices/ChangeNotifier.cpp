#include "engine/notices/ChangeNotifier.h"

#include "engine/KVDBListener.h"
#include "engine/OXDatabase.h"
#include "engine/OXEntry.h"
#include "engine/notices/NoticeBoard.h"
#include "engine/sql/Transaction.h"

ChangeNotifier::ChangeNotifier(OXDatabase& database)
    : m_database(database)
{
}

void ChangeNotifier::EntryChanged(Transaction& transaction, EntryId id)
{
    m_database.Notices().Post(transaction, {.kind = KVNetMessage::Kind::EntryChanged, .entry = id});
    if (m_holds > 0)
        m_pending = true;
    else
        transaction.AfterCommit([this, id] { TellListener(id); });
}

// Read afresh, since the object that wrote it may be gone by the end of an outer transaction.
void ChangeNotifier::TellListener(EntryId id)
{
    OXEntry entry(m_database);
    m_database.Listener().NotifyFrame(entry.ReadById(id) == Result::Ok ? &entry : nullptr);
}

BulkChange::BulkChange(OXDatabase& database)
    : m_notifier(database.Notifier())
{
    ++m_notifier.m_holds;
}

BulkChange::~BulkChange()
{
    if (--m_notifier.m_holds == 0 && std::exchange(m_notifier.m_pending, false))
        m_notifier.m_database.Listener().NotifyFrame(nullptr);
}
