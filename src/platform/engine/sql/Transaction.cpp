/*
 * Opens, commits and rolls back nested units of work on one connection. The constructor starts a
 * real transaction, a savepoint or, when joined, nothing, and both ways out pass through End. The
 * objects share the connection's depth, first failure and queue of actions, so they must end in
 * the reverse order of their creation.
 */
#include "engine/sql/Transaction.h"

#include <sqlite3.h>

Transaction::Transaction(SqlConnection& connection, Nesting nesting)
    : m_connection(connection)
    , m_earlierActions(connection.m_afterCommit.size())
    , m_outermost(!connection.InTransaction())
    , m_joined(!m_outermost && nesting == Nesting::Joined)
    , m_changesBefore(connection.TotalChanges())
{
    ++m_connection.m_depth;
    // No SQL is run, so m_begun stays false and RollBack has nothing of its own to undo in SQLite.
    if (m_joined)
        return;
    m_connection.m_failure = m_connection.Execute(m_outermost ? "BEGIN IMMEDIATE" : "SAVEPOINT nested");
    m_begun = Status() == Result::Ok;
}

Transaction::~Transaction()
{
    if (m_open)
        RollBack();
}

void Transaction::AfterCommit(std::function<void()> action)
{
    m_connection.m_afterCommit.push_back(std::move(action));
}

Result Transaction::Commit()
{
    Q_ASSERT(m_open);
    if (m_joined) {
        End();
        return Status();
    }
    const Result result = m_connection.Execute(m_outermost ? "COMMIT" : "RELEASE nested");
    // The result is held in a local because RollBack reaches End, which clears the failure of an
    // outermost transaction.
    if (result != Result::Ok) {
        RollBack();
        return result;
    }
    End();
    if (m_outermost) {
        // The queue is emptied before the first action runs, so an action that opens a transaction
        // starts with a queue of its own.
        for (const auto& action : std::exchange(m_connection.m_afterCommit, {}))
            action();
    }
    return Result::Ok;
}

void Transaction::RollBack()
{
    // Without a savepoint the writes cannot be undone alone, so a moved change counter fails the
    // outer transaction.
    if (m_joined && m_connection.TotalChanges() != m_changesBefore && m_connection.m_failure == Result::Ok)
        m_connection.m_failure = Result::Failed;
    if (m_begun) {
        // Past the connection, which refuses every statement after a failure.
        const char* undo = m_outermost ? "ROLLBACK" : "ROLLBACK TO nested; RELEASE nested";
        sqlite3_exec(m_connection.m_handle, undo, nullptr, nullptr, nullptr);
    }
    // Drops only what was queued since the constructor: with 3 actions before and 2 added, 3 stay.
    m_connection.m_afterCommit.resize(m_earlierActions);
    End();
}

void Transaction::End()
{
    m_open = false;
    --m_connection.m_depth;
    // An inner end keeps the failure, so that the outer Commit still reports it.
    if (!m_outermost)
        return;
    m_connection.m_failure = Result::Ok;
    // Once the write lock goes, other programs may change what they were read from.
    m_connection.m_keptForTransaction.clear();
}

// SQLite keeps its read lock for as long as any statement stands on a row.
ReadSnapshot::ReadSnapshot(SqlConnection& connection)
    : m_openCursor(connection.Prepare("SELECT 1 FROM sqlite_schema"))
{
    m_openCursor.Next();
}
