/*
 * Runs the caller's work inside one transaction, and commits only when it succeeds.
 */
#include "engine/StoreTogether.h"

#include "engine/OXDatabase.h"
#include "engine/sql/Transaction.h"

Result StoreTogether(OXDatabase& database, const std::function<Result()>& work)
{
    Transaction transaction(database.Sql());
    KV_TRY(work());
    return transaction.Commit();
}
