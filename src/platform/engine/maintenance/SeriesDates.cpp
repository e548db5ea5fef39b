/*
 * Collects the ids of the entries with dates to rebuild, then loads, normalizes and writes back
 * each record, in batches with a transaction of their own.
 */
#include "engine/maintenance/SeriesDates.h"

#include "engine/OXDatabase.h"
#include "engine/entry/EntryRow.h"
#include "engine/entry/EntryStore.h"
#include "engine/entry/NormalizeRecord.h"
#include "engine/sql/Transaction.h"

namespace {

constexpr int EntriesPerTransaction = 500;

} // namespace

Result RebuildSeriesDates(OXDatabase& database, KVTaskFeedbackProtocol& feedback)
{
    SqlConnection& sql = database.Sql();
    // A series has a range; a multi-day event is a schedule item, which may have lost its range.
    const std::vector<EntryId> ids = ReadEntryIds(
        sql.Query("SELECT id FROM entries WHERE range_begin <> 0 OR type = ? ORDER BY id", EntryType::Schedule));
    for (std::size_t first = 0; first < ids.size(); first += EntriesPerTransaction) {
        // Asked before a batch opens its transaction, so cancelling keeps the batches committed so
        // far. With 1200 ids it is asked at 0, 500 and 1000.
        if (!feedback.Step(first, ids.size()))
            return Result::Cancelled;
        Transaction transaction(sql);
        for (std::size_t index = first; index < std::min(ids.size(), first + EntriesPerTransaction); ++index) {
            EntryRecord record;
            KV_TRY(LoadEntryRecord(sql, ids[index], record));
            KV_TRY(NormalizeRecord(record));
            UpdateEntryHeader(transaction, record);
        }
        KV_TRY(transaction.Commit());
    }
    // Everything is committed by now, so an answer that asks to cancel no longer changes the
    // result.
    static_cast<void>(feedback.Step(ids.size(), ids.size()));
    return Result::Ok;
}
