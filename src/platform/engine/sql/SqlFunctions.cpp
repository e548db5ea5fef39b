#include "engine/sql/SqlFunctions.h"

#include "engine/sql/SqlStatement.h"
#include "engine/values/WhoCatBitSet.h"
#include "os/ByteSearch.h"

#include <sqlite3.h>

#include <iterator>
#include <vector>

namespace {

WhoCatBitSet StoredSet(sqlite3_value* value)
{
    // The pointer first: asking for the size first could convert the value twice.
    const auto* data = static_cast<const char*>(sqlite3_value_blob(value));
    return WhoCatBitSet::FromBytes(QByteArrayView(data, sqlite3_value_bytes(value)));
}

void SharesMember(sqlite3_context* context, int, sqlite3_value** arguments)
{
    sqlite3_result_int(context, StoredSet(arguments[0]).Intersects(StoredSet(arguments[1])) ? 1 : 0);
}

void Among(sqlite3_context* context, int, sqlite3_value** arguments)
{
    // Null unless the statement bound such a list: SQL of its own cannot make one.
    const auto* ids = static_cast<const BoundIds*>(sqlite3_value_pointer(arguments[0], BoundIdsType));
    if (!ids) {
        sqlite3_result_error(context, "among() needs the ids bound by the program", -1);
        return;
    }
    sqlite3_result_int(context, ids->Admits(sqlite3_value_int64(arguments[1])) ? 1 : 0);
}

void Tally(sqlite3_context* context, int, sqlite3_value** arguments)
{
    // Null unless the statement bound such a count: SQL of its own cannot make one.
    const auto* tally = static_cast<const RowTally*>(sqlite3_value_pointer(arguments[0], RowTallyType));
    if (!tally) {
        sqlite3_result_error(context, "tally() needs the count bound by the program", -1);
        return;
    }
    const bool through = tally->Pass(sqlite3_value_int64(arguments[1]), sqlite3_value_int64(arguments[2]));
    sqlite3_result_int(context, through ? 1 : 0);
}

void CollectIds(sqlite3_context* context, int, sqlite3_value** arguments)
{
    // The list is bound once for the statement, so it is looked up at the first row and kept for the others: the
    // look-up compares the binding's type by name, a good part of the time of a row.
    auto** kept = static_cast<std::vector<qint32>**>(sqlite3_aggregate_context(context, sizeof(std::vector<qint32>*)));
    if (!kept) {
        sqlite3_result_error_nomem(context);
        return;
    }
    if (!*kept) {
        // Null unless the statement bound such a list: SQL of its own cannot make one.
        *kept = static_cast<std::vector<qint32>*>(sqlite3_value_pointer(arguments[0], CollectedIdsType));
        if (!*kept) {
            sqlite3_result_error(context, "collect_ids() needs the list bound by the program", -1);
            return;
        }
    }
    (*kept)->push_back(static_cast<qint32>(sqlite3_value_int64(arguments[1])));
}

/// The ids are in the list; the statement's one row holds NULL.
void CollectedAll(sqlite3_context* context)
{
    sqlite3_result_null(context);
}

void HoldsAll(sqlite3_context* context, int count, sqlite3_value** arguments)
{
    const auto* text = static_cast<const char*>(sqlite3_value_blob(arguments[0]));
    const QByteArrayView words(text, sqlite3_value_bytes(arguments[0]));
    for (int index = 1; index < count; ++index) {
        const auto* part = static_cast<const char*>(sqlite3_value_blob(arguments[index]));
        if (!text || !part || !ContainsBytes(words, QByteArrayView(part, sqlite3_value_bytes(arguments[index])))) {
            sqlite3_result_int(context, 0);
            return;
        }
    }
    sqlite3_result_int(context, 1);
}

} // namespace

int DefineSqlFunctions(sqlite3* handle)
{
    // Only statements of ours may call them: not the triggers or views of a file that someone else wrote.
    constexpr int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY;
    const int shares =
        sqlite3_create_function_v2(handle, "shares_member", 2, flags, nullptr, SharesMember, nullptr, nullptr, nullptr);
    if (shares != SQLITE_OK)
        return shares;
    const int holds =
        sqlite3_create_function_v2(handle, "holds_all", -1, flags, nullptr, HoldsAll, nullptr, nullptr, nullptr);
    if (holds != SQLITE_OK)
        return holds;
    // These have effects beyond their result, so that SQLite must make each call.
    constexpr int counting = SQLITE_UTF8 | SQLITE_DIRECTONLY;
    const int among =
        sqlite3_create_function_v2(handle, "among", 2, counting, nullptr, Among, nullptr, nullptr, nullptr);
    if (among != SQLITE_OK)
        return among;
    // The id makes each call one of its row's, so that SQLite cannot make it once for the statement.
    const int tally =
        sqlite3_create_function_v2(handle, "tally", 3, counting, nullptr, Tally, nullptr, nullptr, nullptr);
    if (tally != SQLITE_OK)
        return tally;
    return sqlite3_create_function_v2(handle, "collect_ids", 2, counting, nullptr, nullptr, CollectIds, CollectedAll,
                                      nullptr);
}
