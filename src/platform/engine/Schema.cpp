#include "engine/Schema.h"

#include "engine/entry/EntrySchema.h"
#include "engine/query/QuerySchema.h"
#include "engine/sql/Transaction.h"
#include "engine/tables/StoredTables.h"

#include <QRegularExpression>

#include <array>
#include <map>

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

/// Each part of the engine keeps its tables in a script of its own.
std::array<const char*, 4> Scripts()
{
    return {EntrySchema, ChangeLogSchema, QuerySchema(), StoredTablesSchema};
}

/// The tables that the scripts make, from the text of their statements. Every opening checks them, and making the
/// whole schema in memory to learn their names took some 3 ms of the program's start.
const QStringList& ExpectedTableNames()
{
    static const QStringList names = [] {
        static const QRegularExpression create(R"(\bCREATE\s+TABLE\s+(?:IF\s+NOT\s+EXISTS\s+)?(\w+))",
                                               QRegularExpression::CaseInsensitiveOption);
        QStringList found;
        for (const char* script : Scripts()) {
            for (const QRegularExpressionMatch& match : create.globalMatch(QString::fromUtf8(script)))
                found << match.captured(1);
        }
        return found;
    }();
    return names;
}

/// The statement that makes each table of a new file, by the table's name, as the scripts make them.
const std::map<QString, QString>& ExpectedTableStatements()
{
    static const std::map<QString, QString> statements = [] {
        std::map<QString, QString> made;
        SqlConnection scratch;
        if (scratch.Open(":memory:") != Result::Ok || CreateSchema(scratch) != Result::Ok)
            return made;
        SqlStatement tables =
            scratch.Query("SELECT name, sql FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite%'");
        while (tables.Next())
            made.emplace(tables.Text(0), tables.Text(1));
        return made;
    }();
    return statements;
}

} // namespace

Result CreateSchema(SqlConnection& sql)
{
    Transaction transaction(sql);
    for (const char* script : Scripts())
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
    for (const QString& table : ExpectedTableNames()) {
        if (!present->contains(table))
            return Result::Damaged;
    }
    return Result::Ok;
}

Result StandInForMissingTables(SqlConnection& sql)
{
    // SQLite keeps each statement as "CREATE TABLE name ...", and a temporary table of that name answers for a table
    // that the file does not have.
    static const QString Create = "CREATE TABLE ";
    const Fallible<QStringList> present = TableNames(sql);
    KV_TRY(present.Status());
    for (const auto& [table, statement] : ExpectedTableStatements()) {
        if (present->contains(table) || !statement.startsWith(Create))
            continue;
        const QString standIn = "CREATE TEMP TABLE " + statement.mid(Create.size());
        KV_TRY(sql.Execute(standIn.toStdString()));
    }
    return Result::Ok;
}
