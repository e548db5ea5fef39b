#include "engine/sql/SqlFunctions.h"

#include "engine/values/WhoCatBitSet.h"

#include <sqlite3.h>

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

} // namespace

int DefineSqlFunctions(sqlite3* handle)
{
    // Only statements of ours may call it: not the triggers or views of a file that someone else wrote.
    constexpr int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY;
    return sqlite3_create_function_v2(handle, "shares_member", 2, flags, nullptr, SharesMember, nullptr, nullptr,
                                      nullptr);
}
