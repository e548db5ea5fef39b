#include "engine/Schema.h"

#include "engine/entry/EntrySchema.h"
#include "engine/query/QuerySchema.h"
#include "engine/sql/Transaction.h"
#include "engine/tables/StoredTables.h"

namespace {

constexpr int ApplicationId = 0x4B564F32; // "KVO2"
constexpr int SchemaVersion = 1;

Fallible<qint64> ReadPragma(SqlConnection& sql, const char* pragma)
{
    SqlStatement statement = sql.Query(pragma);
    if (statement.Next())
        return statement.Int64(0);
    return statement.Status() == Result::Ok ? Result::Damaged : statement.Status();
}

} // namespace

Result CreateSchema(SqlConnection& sql)
{
    // Each part of the engine keeps its tables in a script of its own.
    const char* const scripts[] = {
        EntrySchema,
        QuerySchema(),
        StoredTablesSchema,
    };

    Transaction transaction(sql);
    for (const char* script : scripts)
        KV_TRY(sql.ExecuteScript(script));
    transaction.Execute("PRAGMA application_id = " + std::to_string(ApplicationId));
    transaction.Execute("PRAGMA user_version = " + std::to_string(SchemaVersion));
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
    return *version == SchemaVersion ? Result::Ok : Result::Damaged;
}
