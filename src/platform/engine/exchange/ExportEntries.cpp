/*
 * Picks the entries of an export, hands them one by one to a visitor, and afterwards deletes them
 * for an archive. The steps are tied together by revisions: the visit notes the revision in which
 * it met each entry, and the deletion compares that with the stored one. An entry that changes in
 * between therefore stays in the database. The deletion takes its map as the list of what was
 * written, so it must come after the export has succeeded.
 */
#include "engine/exchange/ExportEntries.h"

#include "engine/OXDatabase.h"
#include "engine/OXEntry.h"
#include "engine/entry/EntryRow.h"
#include "engine/entry/EntryStore.h"
#include "engine/exchange/WriteBatches.h"
#include "engine/query/KVViewQuery.h"

#include <span>

namespace {

/// So many are read under one lock on the file, which keeps other users from writing meanwhile.
constexpr std::size_t EntriesPerRead = 500;

// The day by which datedBefore judges an entry. The rule of a series is built together with its
// exceptions, and a series without a valid first day gives an empty moment.
PackedDateTime FirstDay(OXDatabase& database, const EntryHeader& entry)
{
    if (!entry.IsSeries())
        return entry.FilingDate();
    const QDate first = entry.Rule(database.Calendar(), LoadExceptions(database.Sql(), entry.id)).First();
    return first.isValid() ? PackedDateTime::FromQDate(first) : PackedDateTime();
}

// Both conditions must hold, and one that is not set lets everything through. The test of the
// modification comes first because it needs only the header, while the first day of a series takes
// another query.
bool Meets(OXDatabase& database, const EntryHeader& entry, const DateConditions& conditions)
{
    if (conditions.modifiedSince && DateCompare(entry.modified, *conditions.modifiedSince) < 0)
        return false;
    if (!conditions.datedBefore)
        return true;
    const PackedDateTime day = FirstDay(database, entry);
    // An entry without a date does not count as dated before anything. With a limit of 1 March, an
    // entry of 1 March stays out and one of the day before is taken.
    return day.HasDate() && DateCompare(day, *conditions.datedBefore) < 0;
}

// Walks the whole table in the wanted order and keeps what the set contains, so ids that no longer
// exist drop out. The id settles ties, which makes the order the same each time.
Fallible<std::vector<EntryId>> InExportOrder(OXDatabase& database, const OXEntrySet& ids)
{
    std::vector<EntryId> ordered;
    SqlStatement rows = database.Sql().Query("SELECT id FROM entries ORDER BY note_position, id");
    while (rows.Next()) {
        if (ids.Contains(rows.Int(0)))
            ordered.push_back(rows.Int(0));
    }
    KV_TRY(rows.Status());
    return ordered;
}

// A series or a changed entry is left alone and still gives Result::Ok, so the caller does not
// take it for a failure.
Result DeleteUnchanged(OXDatabase& database, EntryId id, qint64 revision)
{
    OXEntry entry(database);
    KV_TRY(entry.ReadById(id, ReadMode::ForChange));
    return entry.Record().IsSeries() || entry.Record().revision != revision ? Result::Ok : entry.DeleteEntry();
}

} // namespace

Fallible<OXEntrySet> SelectExportEntries(const KVViewQuery& query, const DateConditions& conditions,
                                         KVTaskFeedbackProtocol& feedback)
{
    // Without a date condition the result of the search is final, and the pass over all headers is
    // spared.
    Fallible<OXEntrySet> found = query.CollectSearchIds(feedback);
    if (!found || (!conditions.modifiedSince && !conditions.datedBefore))
        return found;

    OXEntrySet chosen;
    SqlStatement rows = query.Database().Sql().Query("SELECT " + EntryHeaderColumns() + " FROM entries");
    for (EntryHeader entry; rows.Next();) {
        ReadEntryHeader(rows, entry);
        if (found->Contains(entry.id) && Meets(query.Database(), entry, conditions))
            chosen.Add(entry.id);
    }
    KV_TRY(rows.Status());
    return chosen;
}

Fallible<EntryVersions> VisitEntries(OXDatabase& database, const OXEntrySet& ids, KVTaskFeedbackProtocol& feedback,
                                     const std::function<Result(const OXEntry&)>& visit)
{
    const Fallible<std::vector<EntryId>> ordered = InExportOrder(database, ids);
    KV_TRY(ordered.Status());

    EntryVersions versions;
    // The same object is filled again for each id, so the visitor must copy what it wants to keep.
    OXEntry entry(database);
    // 1,200 ids are read as 500, 500 and 200. Progress is reported before the snapshot is taken,
    // so the lock is not held during that call.
    for (std::size_t done = 0; done < ordered->size(); done += EntriesPerRead) {
        if (!feedback.Step(static_cast<qint64>(done), std::ssize(*ordered)))
            return Result::Cancelled;
        const ReadSnapshot snapshot(database.Sql());
        for (const EntryId id : std::span(*ordered).subspan(done, std::min(EntriesPerRead, ordered->size() - done))) {
            const Result read = entry.ReadById(id);
            // An entry may have been deleted since the ids were listed. One that is skipped here
            // gets no revision, and so is not deleted later either.
            if (read == Result::NotFound || (read == Result::Ok && !entry.CanView()))
                continue;
            KV_TRY(read);
            KV_TRY(visit(entry));
            versions[id] = entry.Record().revision;
        }
    }
    return versions;
}

Result DeleteExportedEntries(OXDatabase& database, const EntryVersions& versions, KVTaskFeedbackProtocol& feedback)
{
    WriteBatches batches(database, feedback);
    qint64 done = 0;
    for (const auto& [id, revision] : versions) {
        KV_TRY(batches.Step(done++, std::ssize(versions)));
        // A refusal concerns this entry alone and the loop goes on; other failures end the
        // deletion.
        if (const Result result = DeleteUnchanged(database, id, revision); !IsRefusal(result))
            KV_TRY(result);
    }
    return batches.Commit();
}
