#include "engine/notices/ChangeNotifier.h"

#include "engine/KVDBListener.h"
#include "engine/OXDatabase.h"
#include "engine/sql/Transaction.h"

ChangeNotifier::ChangeNotifier(OXDatabase& database)
    : m_database(database)
{
}

void ChangeNotifier::Changed(Transaction& transaction)
{
    // The listener only takes note that something was written, so a batch of many writes costs it little.
    transaction.AfterCommit([this] { m_database.Listener().NotifyFrame(); });
}
