/*
 * Lends out one cached prepared statement of a connection: values are bound by position, rows
 * stepped through and columns read, and the destructor gives the statement back for reuse. The
 * first failure stays in m_status and Next() then steps no further, so a caller can bind and step
 * and look at the result once, at the end. Failures pass through the connection's Note(), which
 * also keeps them for a running transaction.
 */
#include "engine/sql/SqlStatement.h"

#include "engine/sql/SqlConnection.h"
#include "engine/sql/SqlFunctions.h"

#include <sqlite3.h>

SqlStatement::SqlStatement(SqlConnection& connection, CachedStatement* cached, Result status)
    : m_connection(&connection)
    , m_cached(cached)
    , m_status(status)
{
}

// The source loses its hold on the cached statement, so that only one destructor gives it back.
SqlStatement::SqlStatement(SqlStatement&& other) noexcept
    : m_connection(other.m_connection)
    , m_cached(std::exchange(other.m_cached, nullptr))
    , m_status(other.m_status)
    , m_boundCount(other.m_boundCount)
    , m_done(other.m_done)
{
}

SqlStatement::~SqlStatement()
{
    if (!m_cached)
        return;
    sqlite3_reset(m_cached->handle);
    // A reset keeps the bindings. Clearing them deletes the copies of BoundIds and RowTally, and
    // lets go of the caller's CollectedIds.
    sqlite3_clear_bindings(m_cached->handle);
    m_cached->inUse = false;
}

sqlite3_stmt* SqlStatement::Handle() const
{
    // Null where Prepare failed; Check then ignores what SQLite says of the null handle, since
    // m_status already holds the failure.
    return m_cached ? m_cached->handle : nullptr;
}

void SqlStatement::Check(int sqliteCode)
{
    if (m_status == Result::Ok)
        m_status = m_connection->Note(sqliteCode);
}

void SqlStatement::Bind(qint64 value)
{
    // SQLite numbers parameters from 1, hence the increment first. The overloads share the count,
    // so values must be bound in the order of the placeholders.
    Check(sqlite3_bind_int64(Handle(), ++m_boundCount, value));
}

void SqlStatement::Bind(double value)
{
    Check(sqlite3_bind_double(Handle(), ++m_boundCount, value));
}

void SqlStatement::Bind(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite take its own copy, as utf8 ends with this call.
    Check(
        sqlite3_bind_text(Handle(), ++m_boundCount, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT));
}

void SqlStatement::Bind(const QByteArray& blob)
{
    Check(
        sqlite3_bind_blob(Handle(), ++m_boundCount, blob.constData(), static_cast<int>(blob.size()), SQLITE_TRANSIENT));
}

void SqlStatement::Bind(const Utf8Text& text)
{
    const QByteArray& utf8 = text.bytes;
    Check(
        sqlite3_bind_text(Handle(), ++m_boundCount, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT));
}

void SqlStatement::Bind(const SqlCondition& condition)
{
    for (const auto& value : condition.values)
        std::visit([this](const auto& alternative) { Bind(alternative); }, value);
}

void SqlStatement::Bind(PackedDateTime dateTime)
{
    Bind(dateTime.Raw());
}

void SqlStatement::Bind(std::nullptr_t)
{
    Check(sqlite3_bind_null(Handle(), ++m_boundCount));
}

void SqlStatement::Bind(const BoundIds& ids)
{
    // SQLite only hands the pointer on, to a function that asks for it by its type, and deletes it with the binding.
    Check(sqlite3_bind_pointer(Handle(), ++m_boundCount, new BoundIds(ids), BoundIdsType,
                               [](void* bound) { delete static_cast<BoundIds*>(bound); }));
}

void SqlStatement::Bind(const RowTally& tally)
{
    // The copy shares its state with the caller's tally, whose Find() thus sees what tally()
    // counted.
    Check(sqlite3_bind_pointer(Handle(), ++m_boundCount, new RowTally(tally), RowTallyType,
                               [](void* bound) { delete static_cast<RowTally*>(bound); }));
}

void SqlStatement::Bind(const CollectedIds& collected)
{
    // Only collect_ids() asks for this type; the binding is cleared when the statement is given back.
    Check(sqlite3_bind_pointer(Handle(), ++m_boundCount, &collected.ids, CollectedIdsType, nullptr));
}

bool SqlStatement::Next()
{
    // After a failure SQLite may have rolled back by itself, and a further write would then be stored alone.
    if (m_status == Result::Ok)
        m_status = m_connection->m_failure;
    // Without m_done, another step after the last row would start the statement over.
    if (m_status != Result::Ok || m_done)
        return false;
    const int code = sqlite3_step(Handle());
    // SQLITE_ROW and SQLITE_DONE both count as Ok here, so only a real failure changes m_status.
    Check(code);
    m_done = code != SQLITE_ROW;
    return !m_done;
}

Result SqlStatement::Run()
{
    while (Next()) {
    }
    return m_status;
}

qint64 SqlStatement::Int64(int column) const
{
    return sqlite3_column_int64(Handle(), column);
}

QString SqlStatement::Text(int column) const
{
    const QByteArrayView utf8 = Bytes(column);
    // NULL and empty text both come back as a null QString.
    return utf8.isEmpty() ? QString() : QString::fromUtf8(utf8);
}

QByteArrayView SqlStatement::Bytes(int column) const
{
    // The view points into SQLite's own memory, which lasts only until the next step or reset, or
    // a conversion of the column.
    const auto* data = static_cast<const char*>(sqlite3_column_blob(Handle(), column));
    return data ? QByteArrayView(data, sqlite3_column_bytes(Handle(), column)) : QByteArrayView();
}

PackedDateTime SqlStatement::DateTime(int column) const
{
    return PackedDateTime::FromRaw(static_cast<std::uint32_t>(Int64(column)));
}

bool SqlStatement::IsNull(int column) const
{
    return sqlite3_column_type(Handle(), column) == SQLITE_NULL;
}

int SqlStatement::ColumnCount() const
{
    return sqlite3_column_count(Handle());
}
