/*
 * Reads back the entries in a database, each function building on the one before: a query collects
 * the ids, each id is read into a record, and texts come from the records.
 */
#include "support/StoredEntries.h"

#include "engine/query/KVViewQuery.h"
#include "support/TestDatabase.h"

OXEntrySet StoredIds(OXDatabase& database)
{
    KVViewQuery everything(database);
    everything.SelectAll();
    const Fallible<OXEntrySet> ids = everything.CollectSearchIds();
    EXPECT_OK(ids.Status());
    // A failed query fails the test and yields an empty set, so the functions built on this one go
    // on with no entries.
    return ids.ValueOr({});
}

std::vector<EntryRecord> StoredRecords(OXDatabase& database)
{
    std::vector<EntryRecord> records;
    for (const EntryId id : StoredIds(database))
        records.push_back(ReadEntry(database, id).Record());
    return records;
}

QStringList StoredTexts(OXDatabase& database)
{
    QStringList texts;
    for (const EntryRecord& record : StoredRecords(database))
        texts << record.text;
    return texts;
}

EntryRecord StoredRecord(OXDatabase& database, const QString& text)
{
    for (const EntryRecord& record : StoredRecords(database)) {
        if (record.text == text)
            return record;
    }
    // There is no record to return here, so it throws, which GoogleTest reports as a failure of
    // the running test. When several entries share a text, the first one is returned.
    throw std::runtime_error("No such entry: " + text.toStdString());
}
