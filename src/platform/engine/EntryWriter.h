// Stores a changed entry: checks the rights, completes the record, and keeps up everything that follows from it.
#pragma once

#include "engine/record/EntryBatch.h"
#include "engine/record/EntryRecord.h"
#include "engine/record/UserAccess.h"
#include "engine/sql/Transaction.h"

class OXDatabase;
/// Where a saved record's UUID comes from (entry/EntryStore.h).
enum class UuidOrigin;

enum class WriteOrigin {
    Edit,
    Import,
};

/// One writer is one transaction. Locks are the caller's concern. A run of many writes, such as an import, joins the
/// transaction that holds them all rather than nesting one of its own for each entry.
class EntryWriter {
public:
    explicit EntryWriter(OXDatabase& database, Nesting nesting = Nesting::Savepoint);

    Result Write(EntryRecord& record, WriteOrigin origin);
    /// Adds the record in place of one day of a series, linked to it and under its owner.
    Result WriteOccurrence(EntryRecord& record, EntryId series, PackedDateTime day);
    Result Delete(EntryId id, const SeriesScope& scope);
    Result Commit() { return m_transaction.Commit(); }

private:
    Result Authorize(EntryRecord& record, const EntryRecord* before, WriteOrigin origin) const;
    UuidOrigin AssignIdentity(EntryRecord& record, const EntryRecord* before, WriteOrigin origin);
    void AssignNumbers(EntryRecord& record, const EntryRecord* before);
    void Save(EntryRecord& record, const EntryRecord* before, UuidOrigin uuidOrigin);
    void Shorten(const EntryRecord& series, const SeriesScope& scope);
    void Erase(EntryId id);

    OXDatabase& m_database;
    Transaction m_transaction;
    UserAccess m_access;
};
