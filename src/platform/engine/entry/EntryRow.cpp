#include "engine/entry/EntryRow.h"

#include "engine/entry/EntryColumns.h"
#include "engine/sql/Transaction.h"

namespace {

constexpr int LongestSortText = 60;
constexpr int RecurrenceWordBits = 16;

template <typename Value>
void BindMember(SqlStatement& statement, const Value& value)
{
    if constexpr (std::is_same_v<Value, WhoCatBitSet>)
        statement.Bind(value.ToBytes());
    else if constexpr (std::is_same_v<Value, RecurrenceWords>)
        statement.Bind(qint64{value.word0} << RecurrenceWordBits | value.word1);
    else if constexpr (requires { value.Raw(); })
        statement.Bind(value.Raw());
    else
        statement.Bind(value);
}

template <typename Value>
void ReadMember(const SqlStatement& row, int column, Value& value)
{
    if constexpr (std::is_same_v<Value, WhoCatBitSet>)
        value = WhoCatBitSet::FromBytes(row.Bytes(column));
    else if constexpr (std::is_same_v<Value, RecurrenceWords>)
        value = {static_cast<quint16>(row.Int64(column) >> RecurrenceWordBits), static_cast<quint16>(row.Int(column))};
    else if constexpr (requires { value.Raw(); })
        value = Value::FromRaw(row.Int(column));
    else
        value = static_cast<Value>(row.Int64(column));
}

QStringList HeaderColumnNames()
{
    QStringList names;
    EntryHeader header;
    ForEachColumn(header, [&](const char* name, const auto&) { names << name; });
    return names;
}

// Every write of a row runs inside a transaction that is undone as a whole when a statement fails, so these fail
// rather than abort: undoing a single statement would make SQLite journal each page that the row, its indexes and the
// change log's trigger touch, which cost an import about a quarter of the row's time.
//
// The statements below take the header's columns, the filing date, the sort keys if they have them, and last the id.
QStringList WrittenColumns(bool withSortKeys)
{
    QStringList names = HeaderColumnNames() << "filing_date";
    if (withSortKeys)
        names += {"name_key", "company_key", "work_zip_key", "home_zip_key"};
    return names;
}

std::string InsertSql()
{
    const QStringList names = WrittenColumns(true);
    const QString marks = QStringList(names.size(), "?").join(", ");
    return QString("INSERT OR FAIL INTO entries (%1, id) VALUES (%2, nullif(?, 0))")
        .arg(names.join(", "), marks)
        .toStdString();
}

std::string UpdateSql(bool withSortKeys)
{
    return QString("UPDATE OR FAIL entries SET %1 = ? WHERE id = ?")
        .arg(WrittenColumns(withSortKeys).join(" = ?, "))
        .toStdString();
}

void RunWrite(Transaction& transaction, const std::string& sql, const EntryHeader& header, const QStringList& sortKeys)
{
    SqlStatement statement = transaction.Sql().Prepare(sql);
    ForEachColumn(header, [&](const char*, const auto& value) { BindMember(statement, value); });
    statement.Bind(header.FilingDate());
    for (const QString& key : sortKeys)
        statement.Bind(key);
    statement.Bind(header.id);
    static_cast<void>(statement.Run()); // The transaction remembers a failure.
}

QString Folded(const QString& text)
{
    return text.left(LongestSortText).simplified().toCaseFolded();
}

} // namespace

// No trigger logs an insert: the trigger's program cost the import of each entry more than this statement does. A file
// of the first version still has that trigger, whose row this one replaces.
void LogNewEntry(Transaction& transaction, EntryId id)
{
    transaction.Execute("INSERT OR REPLACE INTO entry_changes (entry) VALUES (?)", id);
}

const std::string& EntryHeaderColumns()
{
    static const std::string columns = "id, " + HeaderColumnNames().join(", ").toStdString();
    return columns;
}

int ReadEntryHeader(const SqlStatement& row, EntryHeader& header)
{
    int column = 0;
    header.id = row.Int(column++);
    ForEachColumn(header, [&](const char*, auto& value) { ReadMember(row, column++, value); });
    return column;
}

std::vector<EntryId> ReadEntryIds(SqlStatement rows)
{
    std::vector<EntryId> ids;
    while (rows.Next())
        ids.push_back(rows.Int(0));
    return ids;
}

HeaderColumnSubset::HeaderColumnSubset(const QStringList& names)
{
    static const QStringList allNames = HeaderColumnNames();
    for (int index = 0; index < allNames.size(); ++index) {
        if (names.contains(allNames[index])) {
            m_chosen |= quint64{1} << index;
            m_sql += ", " + allNames[index].toStdString();
        }
    }
}

int HeaderColumnSubset::Read(const SqlStatement& row, EntryHeader& header) const
{
    int column = 0;
    header.id = row.Int(column++);
    quint64 remaining = m_chosen;
    ForEachColumn(header, [&](const char*, auto& value) {
        if (remaining & 1)
            ReadMember(row, column++, value);
        remaining >>= 1;
    });
    return column;
}

EntrySortKeys EntrySortKeys::Of(const EntryRecord& record)
{
    if (record.type == EntryType::Note)
        return {.name =
                    Folded(record.title.isEmpty() ? record.text : record.title).remove(QChar(EntryRecord::IndentMark))};
    if (record.type != EntryType::Address)
        return {};

    // A tab sorts before any letter, so "Lee, Zoe" comes before "Lee Smith, Ann".
    const AddressFields& address = record.address;
    QStringList parts{Folded(address.lastName), Folded(address.firstName), Folded(address.company)};
    parts.removeAll(QString());
    return {parts.join(u'\t'), Folded(address.company), Folded(address.work.zip), Folded(address.home.zip)};
}

void WriteEntryRow(Transaction& transaction, EntryRecord& record)
{
    static const std::string insert = InsertSql();
    static const std::string update = UpdateSql(true);

    const bool isNew = record.id == NoEntry;
    const EntrySortKeys keys = EntrySortKeys::Of(record);
    RunWrite(transaction, isNew ? insert : update, record, {keys.name, keys.company, keys.workZip, keys.homeZip});
    if (!isNew)
        return;
    record.id = static_cast<EntryId>(transaction.Sql().LastInsertId());
    LogNewEntry(transaction, record.id);
}

void InsertEntryRow(Transaction& transaction, const EntryRecord& record, const EntrySortKeys& keys)
{
    static const std::string insert = InsertSql();
    RunWrite(transaction, insert, record, {keys.name, keys.company, keys.workZip, keys.homeZip});
}

void UpdateEntryHeader(Transaction& transaction, const EntryHeader& header)
{
    static const std::string update = UpdateSql(false);
    RunWrite(transaction, update, header, {});
}
