// Lets a long run of writes go fast and still answer to the user.
#pragma once

#include "engine/sql/Transaction.h"
#include "os/KVTaskFeedbackProtocol.h"

class OXDatabase;

/// Groups the writes into transactions, and reports progress only between them, since that handles events. The views
/// hear of it once, at the end, since no change is told to them while events are handled in the middle of the work.
/// What was not committed by then is rolled back.
class WriteBatches {
public:
    /// A quarter to half a second's work. Each commit writes again every page that the random UUID keys of the
    /// batch touched, all over the file, so smaller batches make a large import spend much of its time committing.
    static constexpr int RecordsPerBatch = 5000;

    WriteBatches(OXDatabase& database, KVTaskFeedbackProtocol& feedback);

    /// Call before each record. After Result::Cancelled the earlier ones are stored.
    Result Step(qint64 done, qint64 total);
    /// Call at the end, and before asking the user anything.
    Result Commit();

private:
    OXDatabase& m_database;
    KVTaskFeedbackProtocol& m_feedback;
    std::optional<Transaction> m_transaction;
    int m_records = 0;
};

/// Whether the result concerns only one entry, so that a run may go on without it.
bool IsRefusal(Result result);
