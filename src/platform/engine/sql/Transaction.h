// A unit of work that is stored whole or not at all.
#pragma once

#include "engine/sql/SqlConnection.h"

/// How a transaction inside another one stands apart from it.
enum class Nesting {
    /// A savepoint: rolling it back undoes its own writes and leaves the outer transaction going.
    Savepoint,
    /// Shares the outer transaction, which saves a savepoint's cost on each of many small writes. Rolling it back after
    /// it has written makes the outer transaction fail, so that what it wrote is never committed half done.
    Joined,
};

/// Takes the file's write lock at once, and rolls back unless committed. Transactions nest. The first statement that
/// fails inside one, reading or writing, makes all later ones fail and is what Commit answers, so a run of writes
/// needs no checks of its own.
class Transaction {
public:
    explicit Transaction(SqlConnection& connection, Nesting nesting = Nesting::Savepoint);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    SqlConnection& Sql() const { return m_connection; }
    Result Status() const { return m_connection.m_failure; }

    template <typename... Values>
    void Execute(std::string_view sql, const Values&... values)
    {
        static_cast<void>(m_connection.Execute(sql, values...));
    }

    /// Runs after the outermost commit, when no lock is held; never after a rollback. Listener calls belong here.
    void AfterCommit(std::function<void()> action);

    Result Commit();

private:
    void RollBack();
    void End();

    SqlConnection& m_connection;
    std::size_t m_earlierActions;
    bool m_outermost;
    bool m_joined;
    qint64 m_changesBefore;
    bool m_begun = false;
    bool m_open = true;
};

/// Lets several reads see one state of the file and share one lock. Nothing may be written while it lives.
class ReadSnapshot {
public:
    explicit ReadSnapshot(SqlConnection& connection);

private:
    SqlStatement m_openCursor;
};
