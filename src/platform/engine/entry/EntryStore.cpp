#include "engine/entry/EntryStore.h"

#include "engine/entry/EntryFieldsJson.h"
#include "engine/entry/EntryRow.h"
#include "engine/entry/OXKeyPhrase.h"
#include "engine/entry/OXTextIndex.h"
#include "engine/record/EntrySummary.h"
#include "engine/sql/Transaction.h"
#include "os/Clock.h"

#include <QRandomGenerator>

#include <algorithm>
#include <numeric>

namespace {

// Positions start far from 0 and leave gaps, so that moving a note rarely touches another.
constexpr qint64 FirstNotePosition = qint64{1} << 48;
constexpr qint64 NoteSpacing = 1 << 16;

Result StepToEntry(SqlStatement& row)
{
    if (row.Next())
        return Result::Ok;
    return row.Status() == Result::Ok ? Result::NotFound : row.Status();
}

/// A new entry has nothing to replace: ids are never reused.
void SaveExceptions(Transaction& transaction, const EntryRecord& record, bool isNew)
{
    if (!isNew)
        transaction.Execute("DELETE FROM series_exceptions WHERE entry = ?", record.id);
    for (const QDate day : record.exceptions)
        transaction.Execute("INSERT INTO series_exceptions VALUES (?, ?)", record.id, PackedDateTime::FromQDate(day));
}

void SavePhoneNumbers(Transaction& transaction, const EntryRecord& record, bool isNew)
{
    if (!isNew)
        transaction.Execute("DELETE FROM phone_numbers WHERE entry = ?", record.id);
    if (record.type != EntryType::Address)
        return;
    for (int slot = 0; slot < AddressFields::PhoneCount; ++slot) {
        const KVPhoneField& phone = record.address.phones[slot];
        if (!phone.IsEmpty())
            transaction.Execute("INSERT INTO phone_numbers VALUES (?, ?, ?, ?)", record.id, slot, phone.IndexDigits(),
                                phone.extension);
    }
}

std::string RecordSelect()
{
    return "SELECT " + EntryHeaderColumns() +
           ", uuid, revision, note, EXISTS (SELECT 1 FROM links WHERE links.entry = id), fields"
           " FROM entries JOIN entry_bodies ON entry = id";
}

/// The columns of RecordSelect but the fields, which follow them.
int ReadRecordColumns(const SqlStatement& row, EntryRecord& read)
{
    int column = ReadEntryHeader(row, read);
    read.uuid = QUuid::fromRfc4122(row.Bytes(column++));
    read.revision = row.Int64(column++);
    read.text = row.Text(column++);
    read.linked = row.Bool(column++);
    return column;
}

/// The columns of RecordSelect, without the exceptions of a series. False for fields that cannot be decoded.
bool ReadRecordRow(const SqlStatement& row, EntryRecord& read)
{
    const int fields = ReadRecordColumns(row, read);
    return DecodeEntryFields(row.Bytes(fields), read);
}

/// What may be stored of an entry beside its row.
enum class FormerRows {
    /// The entry was stored before: its body, words, exceptions and phone numbers are replaced.
    Replaced,
    /// A new entry, or one copied into a new file: it has none.
    None,
};

QString EntryWords(const EntryRecord& record)
{
    return SearchWords(FormatFullText(record));
}

/// The entry's body. The fields are as EncodeEntryFields writes them.
void SaveEntryBody(Transaction& transaction, const EntryRecord& record, const Utf8Text& fields, FormerRows former)
{
    const QByteArray uuid = record.uuid.toRfc4122();
    // A new entry's row cannot be there yet, and the plain insert is the cheaper statement.
    if (former == FormerRows::None)
        transaction.Execute("INSERT INTO entry_bodies VALUES (?, ?, ?, ?, ?)", record.id, uuid, record.revision, fields,
                            record.text);
    else
        transaction.Execute("INSERT INTO entry_bodies VALUES (?1, ?2, ?3, ?4, ?5)"
                            " ON CONFLICT (entry) DO UPDATE SET uuid = ?2, revision = ?3, fields = ?4, note = ?5",
                            record.id, uuid, record.revision, fields, record.text);
}

/// What the searches look the entry up by: its words (as EntryWords makes them), exceptions and phone numbers.
void SaveEntryLookups(Transaction& transaction, const EntryRecord& record, const QString& words, FormerRows former)
{
    const bool isNew = former == FormerRows::None;
    OXTextIndex::StoreWords(transaction, record.id, words, isNew);
    SaveExceptions(transaction, record, isNew);
    SavePhoneNumbers(transaction, record, isNew);
}

/// The entry's rows in the tables that hang on its row.
void SaveEntryRows(Transaction& transaction, const EntryRecord& record, const Utf8Text& fields, const QString& words,
                   FormerRows former)
{
    SaveEntryBody(transaction, record, fields, former);
    SaveEntryLookups(transaction, record, words, former);
}

/// SaveEntryRows, and the entry's revision, after its row.
void SaveEntryParts(Transaction& transaction, const EntryRecord& record, const Utf8Text& fields, const QString& words,
                    qint64 parentRevision, FormerRows former, UuidOrigin uuidOrigin)
{
    SaveEntryRows(transaction, record, fields, words, former);
    const QByteArray uuid = record.uuid.toRfc4122();
    transaction.Execute("INSERT OR IGNORE INTO revisions VALUES (?, ?, ?)", uuid, record.revision, parentRevision);
    // A UUID made a moment ago was never deleted; looking for its tombstone costs an import a good part of a record's
    // time.
    if (uuidOrigin == UuidOrigin::Known)
        transaction.Execute("DELETE FROM tombstones WHERE uuid = ?", uuid);
}

} // namespace

QString IdArray(std::span<const EntryId> ids)
{
    QString array = "[";
    for (const EntryId id : ids) {
        if (array.size() > 1)
            array += ',';
        array += QString::number(id);
    }
    return array + ']';
}

Result LoadEntryHeader(SqlConnection& sql, EntryId id, EntryHeader& header)
{
    static const std::string select = "SELECT " + EntryHeaderColumns() + " FROM entries WHERE id = ?";
    SqlStatement row = sql.Query(select, id);
    KV_TRY(StepToEntry(row));
    ReadEntryHeader(row, header);
    return Result::Ok;
}

Result LoadEntryRecord(SqlConnection& sql, EntryId id, EntryRecord& record)
{
    static const std::string select = RecordSelect() + " WHERE id = ?";
    SqlStatement row = sql.Query(select, id);
    KV_TRY(StepToEntry(row));

    EntryRecord read;
    if (!ReadRecordRow(row, read))
        return Result::Damaged;
    if (read.IsSeries())
        KV_TRY(ReadExceptions(sql, std::span(&id, 1), [&](EntryId, QDate day) { read.exceptions.push_back(day); }));
    record = std::move(read);
    return Result::Ok;
}

Result LoadEntryRecords(SqlConnection& sql, std::span<const EntryId> ids, std::map<EntryId, EntryRecord>& records)
{
    // One statement for any number of ids: they are bound as one JSON array.
    static const std::string select = RecordSelect() + " WHERE id IN (SELECT value FROM json_each(?))";
    SqlStatement rows = sql.Query(select, IdArray(ids));
    bool anySeries = false;
    while (rows.Next()) {
        EntryRecord read;
        if (!ReadRecordRow(rows, read))
            return Result::Damaged;
        anySeries = anySeries || read.IsSeries();
        const EntryId id = read.id;
        records.insert_or_assign(id, std::move(read));
    }
    KV_TRY(rows.Status());
    if (!anySeries)
        return Result::Ok;

    return ReadExceptions(sql, ids, [&](EntryId id, QDate day) {
        const auto record = records.find(id);
        if (record != records.end() && record->second.IsSeries())
            record->second.exceptions.push_back(day);
    });
}

Fallible<std::vector<EntryId>> EntryIdsOfType(SqlConnection& sql, EntryType type)
{
    // The index of the types gives each type's ids by date, and as a list of ids it is read whole; sorting them here
    // costs far less than having SQLite look up the rows in the order of their ids.
    std::vector<EntryId> ids;
    SqlStatement row = sql.Query("SELECT id FROM entries WHERE type = ?", type);
    while (row.Next())
        ids.push_back(row.Int(0));
    KV_TRY(row.Status());
    std::sort(ids.begin(), ids.end());
    return ids;
}

Result ScanStoredBodies(SqlConnection& sql, std::span<const EntryId> ids, BodyParts parts,
                        const std::function<void(EntryId id, QByteArrayView storedFields, QString note)>& take)
{
    // The bodies alone, by their key: a search that tests the fields first reads the other tables only for the few
    // whose fields pass. A long note lies on pages of its own, read only when it is asked for.
    const char* select =
        parts == BodyParts::FieldsAndNote
            ? "SELECT entry, fields, note FROM entry_bodies WHERE entry IN (SELECT value FROM json_each(?))"
            : "SELECT entry, fields, '' FROM entry_bodies WHERE entry IN (SELECT value FROM json_each(?))";
    SqlStatement rows = sql.Query(select, IdArray(ids));
    while (rows.Next())
        take(static_cast<EntryId>(rows.Int64(0)), rows.Bytes(1), rows.Text(2));
    return rows.Status();
}

Result ScanEntryHeaders(SqlConnection& sql, std::span<const EntryId> ids,
                        const std::function<void(const EntryHeader&)>& take)
{
    static const std::string select =
        "SELECT " + EntryHeaderColumns() + " FROM entries WHERE id IN (SELECT value FROM json_each(?))";
    SqlStatement rows = sql.Query(select, IdArray(ids));
    while (rows.Next()) {
        EntryHeader header;
        ReadEntryHeader(rows, header);
        take(header);
    }
    return rows.Status();
}

bool DecodeStoredFields(QByteArrayView storedFields, EntryRecord& record)
{
    return DecodeWrittenEntryFields(storedFields, record) || DecodeEntryFields(storedFields, record);
}

std::vector<QDate> LoadExceptions(SqlConnection& sql, EntryId id)
{
    std::vector<QDate> days;
    static_cast<void>(ReadExceptions(sql, std::span(&id, 1), [&](EntryId, QDate day) { days.push_back(day); }));
    return days;
}

Result ReadExceptions(SqlConnection& sql, std::span<const EntryId> series,
                      const std::function<void(EntryId series, QDate day)>& add)
{
    if (series.empty())
        return Result::Ok;
    // One series, as an entry is read, finds its days through the key alone; more come in one statement.
    SqlStatement days =
        series.size() == 1
            ? sql.Query("SELECT entry, day FROM series_exceptions WHERE entry = ? ORDER BY day", series.front())
            : sql.Query("SELECT entry, day FROM series_exceptions"
                        " WHERE entry IN (SELECT value FROM json_each(?)) ORDER BY entry, day",
                        IdArray(series));
    while (days.Next())
        add(static_cast<EntryId>(days.Int64(0)), days.DateTime(1).ToQDate());
    return days.Status();
}

void StampRevision(EntryRecord& record)
{
    const QDateTime now = Clock::Now();
    record.modified = PackedDateTime::FromQDateTime(now);
    record.modifiedMs = now.toMSecsSinceEpoch();
    // Random, because copies of a database make revisions without knowing of each other.
    record.revision = QRandomGenerator::global()->bounded(qint64{1}, std::numeric_limits<qint64>::max());
}

// The first 48 bits are the time in milliseconds, so that the UUIDs of entries made one after the other lie side by
// side in the indexes that hold them; the rest is random, from the shared generator, which the system's randomness
// seeds (on some processors asking the system for every UUID costs an import a good part of its time).
QUuid NewEntryUuid()
{
    constexpr int UuidBytes = 16;
    constexpr int TimeBytes = 6;
    constexpr int BitsPerByte = 8;
    constexpr uchar LowBitsMask = 0x0F;
    constexpr uchar TimeOrderedVersion = 0x70;
    constexpr uchar VariantMask = 0x3F;
    constexpr uchar StandardVariant = 0x80;
    constexpr int VersionByte = 6;
    constexpr int VariantByte = 8;

    std::array<uchar, UuidBytes> bytes{};
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / sizeof(quint32));
    const quint64 milliseconds = static_cast<quint64>(QDateTime::currentMSecsSinceEpoch());
    for (int index = 0; index < TimeBytes; ++index)
        bytes[index] = static_cast<uchar>(milliseconds >> (BitsPerByte * (TimeBytes - 1 - index)));
    bytes[VersionByte] = (bytes[VersionByte] & LowBitsMask) | TimeOrderedVersion;
    bytes[VariantByte] = (bytes[VariantByte] & VariantMask) | StandardVariant;
    return QUuid::fromRfc4122(QByteArrayView(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void SaveEntryRecord(Transaction& transaction, EntryRecord& record, qint64 parentRevision, UuidOrigin uuidOrigin)
{
    const FormerRows former = record.id == NoEntry ? FormerRows::None : FormerRows::Replaced;
    WriteEntryRow(transaction, record);
    SaveEntryParts(transaction, record, Utf8Text{EncodeEntryFields(record)}, EntryWords(record), parentRevision, former,
                   uuidOrigin);
}

CopiedEntry::CopiedEntry(EntryRecord from)
    : record(std::move(from))
    , keys(EntrySortKeys::Of(record))
    , fields(EncodeEntryFields(record))
    , words(EntryWords(record))
{
}

void CopyEntryRow(Transaction& transaction, const CopiedEntry& entry)
{
    InsertEntryRow(transaction, entry.record, entry.keys);
}

void CopyEntryBody(Transaction& transaction, const CopiedEntry& entry)
{
    LogNewEntry(transaction, entry.record.id);
    SaveEntryBody(transaction, entry.record, Utf8Text{entry.fields}, FormerRows::None);
}

void CopyEntryLookups(Transaction& transaction, const CopiedEntry& entry)
{
    SaveEntryLookups(transaction, entry.record, entry.words, FormerRows::None);
}

void EraseEntry(Transaction& transaction, EntryId id)
{
    transaction.Execute("INSERT OR REPLACE INTO tombstones SELECT uuid, revision, ? FROM entry_bodies WHERE entry = ?",
                        Clock::Now().toMSecsSinceEpoch(), id);
    // Moves the change stamp of the linked entries, since lists show whether an entry has links.
    transaction.Execute("UPDATE entries SET type = type WHERE id IN (SELECT other FROM links WHERE entry = ?)", id);
    OXTextIndex::RemoveText(transaction, id);
    transaction.Execute("DELETE FROM entries WHERE id = ?", id);
}

qint64 NextNotePosition(SqlConnection& sql)
{
    const auto last = sql.QueryNumber("SELECT max(note_position) FROM entries WHERE note_position <> 0");
    return last.value_or(FirstNotePosition) + NoteSpacing;
}

qint64 MakeNotePosition(Transaction& transaction, qint64 after)
{
    const std::optional<qint64> next = transaction.Sql().QueryNumber(
        "SELECT min(note_position) FROM entries WHERE note_position <> 0 AND note_position > ?", after);
    if (!next)
        return NextNotePosition(transaction.Sql());
    if (after == 0)
        return *next - NoteSpacing;
    if (*next - after > 1)
        return std::midpoint(after, *next);
    transaction.Execute("UPDATE entries SET note_position = note_position + ? WHERE note_position > ?", NoteSpacing,
                        after);
    return after + NoteSpacing / 2;
}
