// The connection to one SQLite file, with its cache of prepared statements.
#pragma once

#include "engine/sql/SqlStatement.h"

#include <functional>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;

struct CachedStatement {
    sqlite3_stmt* handle = nullptr;
    bool inUse = false;
};

/// Values reach SQL only as bound parameters. While the connection is closed every statement fails.
class SqlConnection {
public:
    /// For a program's start, before its first connection. SQLite then keeps no count of the memory that it holds,
    /// which it keeps under one lock for every thread at each allocation: where a rebuild's threads wrote and read
    /// beside each other, they spent much of their time waiting for that lock.
    static void SetUpProcess();

    SqlConnection() = default;
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;
    ~SqlConnection();

    /// Opens a file that exists; an empty one becomes a new database.
    Result Open(const QString& path);
    void Close();
    bool IsOpen() const { return m_handle != nullptr; }

    /// The same text may be in use several times at once.
    SqlStatement Prepare(std::string_view sql);

    template <typename... Values>
    SqlStatement Query(std::string_view sql, const Values&... values)
    {
        SqlStatement statement = Prepare(sql);
        (statement.Bind(values), ...);
        return statement;
    }

    /// The first column of the first row; nothing when there is no row, it is NULL, or the statement failed.
    template <typename... Values>
    std::optional<qint64> QueryNumber(std::string_view sql, const Values&... values)
    {
        SqlStatement statement = Query(sql, values...);
        if (!statement.Next() || statement.IsNull(0))
            return std::nullopt;
        return statement.Int64(0);
    }

    template <typename... Values>
    Result Execute(std::string_view sql, const Values&... values)
    {
        return Query(sql, values...).Run();
    }

    /// Runs several statements without parameters.
    Result ExecuteScript(const char* script);

    qint64 LastInsertId() const;
    int ChangedRows() const;
    /// The rows written since the connection was opened.
    qint64 TotalChanges() const;
    bool InTransaction() const { return m_depth > 0; }

    /// A number that the outermost transaction reads once under this name and keeps to its end: it holds the file's
    /// write lock, so only this connection can change what the number was read from, and a statement of ours that does
    /// must Forget it. Outside a transaction every call reads.
    qint64 KeptForTransaction(std::string_view name, const std::function<qint64()>& read);
    void Forget(std::string_view name);

    /// True once after a statement met a damaged page, whatever its caller made of the failure, so that damage met by
    /// any read can be offered a repair.
    bool TakeMetDamage() { return std::exchange(m_metDamage, false); }

private:
    friend class SqlStatement;
    friend class Transaction;

    /// Turns an SQLite code into ours, and remembers a failure for the running transaction.
    Result Note(int sqliteCode);

    sqlite3* m_handle = nullptr;
    std::map<std::string, std::list<CachedStatement>, std::less<>> m_statements;
    int m_depth = 0;
    Result m_failure = Result::Ok;
    bool m_metDamage = false;
    std::vector<std::function<void()>> m_afterCommit;
    std::map<std::string, qint64, std::less<>> m_keptForTransaction;
};
