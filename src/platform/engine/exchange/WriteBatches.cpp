/*
 * Splits a run of writes into transactions of RecordsPerBatch. Step opens one when none is open
 * and commits a full one before the next record.
 */
#include "engine/exchange/WriteBatches.h"

#include "engine/OXDatabase.h"

WriteBatches::WriteBatches(OXDatabase& database, KVTaskFeedbackProtocol& feedback)
    : m_database(database)
    , m_feedback(feedback)
{
}

Result WriteBatches::Step(qint64 done, qint64 total)
{
    if (m_records == RecordsPerBatch)
        KV_TRY(Commit());
    if (!m_transaction) {
        // Asked only while no transaction is open, so a cancel leaves nothing half done.
        if (!m_feedback.Step(done, total))
            return Result::Cancelled;
        m_transaction.emplace(m_database.Sql());
    }
    ++m_records;
    return m_transaction->Status();
}

Result WriteBatches::Commit()
{
    const Result result = m_transaction ? m_transaction->Commit() : Result::Ok;
    m_transaction.reset();
    m_records = 0;
    return result;
}

bool IsRefusal(Result result)
{
    return result == Result::AccessDenied || result == Result::EntryInUse || result == Result::NotFound;
}
