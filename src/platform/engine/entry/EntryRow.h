// How an EntryHeader maps to a row of the entries table.
#pragma once

#include "engine/record/EntryRecord.h"

#include <QStringList>

#include <string>

class SqlStatement;
class Transaction;

/// The columns to select for ReadEntryHeader, separated by commas.
const std::string& EntryHeaderColumns();
/// Reads them from the start of the row, and gives the number of the first column after them.
int ReadEntryHeader(const SqlStatement& row, EntryHeader& header);
/// The first column of every row.
std::vector<EntryId> ReadEntryIds(SqlStatement rows);

/// The id and some other columns of the header, for a pass over many rows.
class HeaderColumnSubset {
public:
    explicit HeaderColumnSubset(const QStringList& names);

    const std::string& Sql() const { return m_sql; }
    /// As ReadEntryHeader. The other members stay as they are.
    int Read(const SqlStatement& row, EntryHeader& header) const;

private:
    std::string m_sql = "id";
    quint64 m_chosen = 0; ///< A bit for each column of the header.
};

/// The texts that lists sort by, case-folded.
struct EntrySortKeys {
    /// An address's last and first name, or else its company. A note's title, or else the start of its text.
    QString name;
    QString company;
    QString workZip;
    QString homeZip;

    static EntrySortKeys Of(const EntryRecord& record);
};

/// Adds or replaces the row. A new record gets its id.
void WriteEntryRow(Transaction& transaction, EntryRecord& record);
/// Adds the row under the record's own id, as when entries move into a new file, without logging it.
void InsertEntryRow(Transaction& transaction, const EntryRecord& record, const EntrySortKeys& keys);
/// Puts a new entry in the change log, after every other.
void LogNewEntry(Transaction& transaction, EntryId id);
/// Replaces the header of a stored entry whose texts have not changed.
void UpdateEntryHeader(Transaction& transaction, const EntryHeader& header);
