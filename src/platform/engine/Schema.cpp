#include "engine/Schema.h"

#include "engine/entry/EntrySchema.h"
#include "engine/query/QuerySchema.h"
#include "engine/sql/Transaction.h"
#include "engine/tables/StoredTables.h"

namespace {

constexpr int ApplicationId = 0x4B564F32; // "KVO2"
constexpr int FirstVersion = 1;
// 2: new entries are logged by their writer, and the change log's stamps are a plain growing key.
constexpr int SchemaVersion = 2;

Fallible<qint64> ReadPragma(SqlConnection& sql, const char* pragma)
{
    SqlStatement statement = sql.Query(pragma);
    if (statement.Next())
        return statement.Int64(0);
    return statement.Status() == Result::Ok ? Result::Damaged : statement.Status();
}

void SetVersion(Transaction& transaction, int version)
{
    transaction.Execute("PRAGMA user_version = " + std::to_string(version));
}

bool IsSchemaCurrent(SqlConnection& sql)
{
    const Fallible<qint64> version = ReadPragma(sql, "PRAGMA user_version");
    return version.Status() == Result::Ok && *version == SchemaVersion;
}

Fallible<QStringList> TableNames(SqlConnection& sql)
{
    QStringList names;
    SqlStatement tables = sql.Query("SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite%'");
    while (tables.Next())
        names << tables.Text(0);
    KV_TRY(tables.Status());
    return names;
}

/// The tables that a new file has, as the scripts make them.
const QStringList& ExpectedTables()
{
    static const QStringList expected = [] {
        SqlConnection scratch;
        if (scratch.Open(":memory:") != Result::Ok || CreateSchema(scratch) != Result::Ok)
            return QStringList();
        return TableNames(scratch).ValueOr({});
    }();
    return expected;
}

} // namespace

Result CreateSchema(SqlConnection& sql)
{
    // Each part of the engine keeps its tables in a script of its own.
    const char* const scripts[] = {
        EntrySchema,
        ChangeLogSchema,
        QuerySchema(),
        StoredTablesSchema,
    };

    Transaction transaction(sql);
    for (const char* script : scripts)
        KV_TRY(sql.ExecuteScript(script));
    transaction.Execute("PRAGMA application_id = " + std::to_string(ApplicationId));
    SetVersion(transaction, SchemaVersion);
    return transaction.Commit();
}

Result CheckSchema(SqlConnection& sql)
{
    const Fallible<qint64> application = ReadPragma(sql, "PRAGMA application_id");
    KV_TRY(application.Status());
    if (*application != ApplicationId)
        return Result::NotADatabase;

    const Fallible<qint64> version = ReadPragma(sql, "PRAGMA user_version");
    KV_TRY(version.Status());
    if (*version > SchemaVersion)
        return Result::NewerVersion;
    return *version >= FirstVersion ? Result::Ok : Result::Damaged;
}

Result UpgradeSchema(SqlConnection& sql)
{
    if (IsSchemaCurrent(sql))
        return Result::Ok;
    // The file has the first version: CheckSchema refuses the others.
    Transaction transaction(sql);
    // Another program may have upgraded it before this one took the write lock.
    if (IsSchemaCurrent(sql))
        return transaction.Commit();
    static_cast<void>(UpgradeFirstChangeLog(sql)); // The transaction remembers a failure.
    SetVersion(transaction, SchemaVersion);
    return transaction.Commit();
}

Result CheckTables(SqlConnection& sql)
{
    if (!IsSchemaCurrent(sql))
        return Result::Ok;
    const Fallible<QStringList> present = TableNames(sql);
    KV_TRY(present.Status());
    for (const QString& table : ExpectedTables()) {
        if (!present->contains(table))
            return Result::Damaged;
    }
    return Result::Ok;
}
