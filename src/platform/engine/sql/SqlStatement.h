// One run of a prepared SQL statement: bound values in, rows out.
#pragma once

#include "engine/sql/BoundIds.h"
#include "engine/sql/RowTally.h"
#include "os/PackedDateTime.h"
#include "os/Result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <concepts>
#include <cstddef>
#include <span>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

struct sqlite3_stmt;
class SqlConnection;
struct CachedStatement;

/// A part of a WHERE clause, with the values of its parameters in their order.
struct SqlCondition {
    std::string text;
    std::vector<std::variant<qint64, QByteArray, BoundIds, RowTally>> values;
};

/// Text that is UTF-8 already; it is stored as text, as a QString is.
struct Utf8Text {
    QByteArray bytes;
};

/// Where the SQL function collect_ids(ids, id) puts the id of each row that it is given, in the order of the rows.
/// A statement that it is bound to must end before the list does.
struct CollectedIds {
    std::vector<qint32>& ids;
};

/// Borrowed from SqlConnection::Prepare and given back when it goes out of scope. It holds a read lock on the file
/// until then or until its last row, so it must not outlive the function that asked for it.
class SqlStatement {
public:
    SqlStatement(SqlStatement&& other) noexcept;
    SqlStatement& operator=(SqlStatement&&) = delete;
    ~SqlStatement();

    /// Each Bind fills the next parameter.
    void Bind(qint64 value);
    void Bind(double value);
    void Bind(const QString& text);
    void Bind(const QByteArray& blob);
    void Bind(const Utf8Text& text);
    void Bind(PackedDateTime dateTime);
    void Bind(std::nullptr_t);
    /// A copy of the set, which the statement keeps until it is finalised.
    void Bind(const BoundIds& ids);
    /// A copy that shares the count, which the statement keeps until it is finalised.
    void Bind(const RowTally& tally);
    /// The list itself, which the statement fills as it runs.
    void Bind(const CollectedIds& collected);
    /// Fills one parameter for each of the condition's values.
    void Bind(const SqlCondition& condition);

    template <typename Number>
    requires std::integral<Number> || std::is_enum_v<Number>
    void Bind(Number value) { Bind(static_cast<qint64>(value)); }

    /// Moves to the next row. False at the end and after a failure, which Status tells apart.
    bool Next();
    /// Runs to the end, ignoring any rows.
    Result Run();
    Result Status() const { return m_status; }

    /// Columns count from 0. NULL reads as 0 or empty.
    int Int(int column) const { return static_cast<int>(Int64(column)); }
    qint64 Int64(int column) const;
    bool Bool(int column) const { return Int64(column) != 0; }
    QString Text(int column) const;
    QByteArray Blob(int column) const { return Bytes(column).toByteArray(); }
    /// A blob, or a text as UTF-8, without a copy: valid until the next row.
    QByteArrayView Bytes(int column) const;
    PackedDateTime DateTime(int column) const;
    bool IsNull(int column) const;
    int ColumnCount() const;

private:
    friend class SqlConnection;
    SqlStatement(SqlConnection& connection, CachedStatement* cached, Result status);

    sqlite3_stmt* Handle() const;
    void Check(int sqliteCode);

    SqlConnection* m_connection;
    CachedStatement* m_cached;
    Result m_status;
    int m_boundCount = 0;
    bool m_done = false;
};
