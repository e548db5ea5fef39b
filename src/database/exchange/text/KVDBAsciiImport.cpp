/*
 * Imports a delimited text in two passes: the first parses it to the end in memory, the second
 * writes the records as entries in batches. For each record ImportRecord settles the type, gathers
 * the mapped values and fills a new entry. Records that cannot be used, entries that are refused
 * and notes that are shortened are counted as omissions and do not stop the import.
 */
#include "database/exchange/text/KVDBAsciiImport.h"

#include "engine/OXDatabase.h"
#include "engine/OXEntry.h"
#include "engine/exchange/WriteBatches.h"
#include "engine/record/UserAccess.h"

namespace {

struct TextRecord {
    // Where the record starts in the text. The second pass reports its progress by this, as the
    // reader then already stands at the end.
    qsizetype position = 0;
    QStringList fields;
};

/// The whole text is read before anything is written, so that one that is cut short changes nothing.
Fallible<std::vector<TextRecord>> ReadToEnd(DelimitedReader& reader, KVTaskFeedbackProtocol& feedback)
{
    std::vector<TextRecord> records;
    while (!reader.AtEnd()) {
        const qsizetype position = reader.Position();
        Fallible<QStringList> fields = reader.ReadRecord();
        KV_TRY(fields.Status());
        records.push_back({position, std::move(*fields)});
        // Progress stays at zero while reading; the call is there to notice that the user cancels,
        // which at this point leaves the database unchanged.
        if (!feedback.Step(0, reader.Size()))
            return Result::Cancelled;
    }
    return records;
}

// The type's name alone is no data: a record whose only filled field is "Type" counts as empty.
bool HasData(const TextFieldReader::Values& values)
{
    return std::ranges::any_of(
        values, [](const auto& value) { return value.first != FieldKind::Type && !value.second.trimmed().isEmpty(); });
}

} // namespace

KVDBAsciiImport::KVDBAsciiImport(OXDatabase& database, ImportMapping mapping)
    : m_database(database)
    , m_mapping(std::move(mapping))
    , m_fields(database)
{
}

Result KVDBAsciiImport::Import(DelimitedReader reader, KVTaskFeedbackProtocol& feedback)
{
    if (!m_database.Access().CanAdd())
        return Result::AccessDenied;
    const Fallible<std::vector<TextRecord>> records = ReadToEnd(reader, feedback);
    KV_TRY(records.Status());

    WriteBatches batches(m_database, feedback);
    for (const TextRecord& record : *records) {
        KV_TRY(batches.Step(record.position, reader.Size()));
        const Result result = ImportRecord(record.fields);
        // A refusal concerns this one entry, so the loop goes on. Any other failure ends the
        // import.
        if (IsRefusal(result))
            ++m_omissions.refused;
        else
            KV_TRY(result);
    }
    return batches.Commit();
}

std::optional<EntryType> KVDBAsciiImport::TypeOf(const QStringList& record) const
{
    if (!m_mapping.type)
        return m_mapping.TypeNamedBy(record);
    const EntryType type = *m_mapping.type;
    const std::optional<EntryType> named = MatchTypeName(record.value(m_mapping.ColumnOf(type, FieldKind::Type)));
    // In a single-type import a record that names another type is left out, while one that names
    // none, or has an unknown text there, is taken as the chosen type.
    return named.value_or(type) == type ? m_mapping.type : std::nullopt;
}

TextFieldReader::Values KVDBAsciiImport::MappedValues(EntryType type, const QStringList& record) const
{
    TextFieldReader::Values values;
    for (int column = 0; column < record.size(); ++column) {
        // If two columns are mapped to the same field, the later one wins.
        if (const FieldKind kind = m_mapping.FieldAt(type, column); kind != FieldKind::None)
            values[kind] = record[column];
    }
    return values;
}

Result KVDBAsciiImport::ImportRecord(const QStringList& record)
{
    const std::optional<EntryType> type = TypeOf(record);
    const TextFieldReader::Values values = type ? MappedValues(*type, record) : TextFieldReader::Values();
    // A record without a type has no values either, so this test catches both cases, and type
    // holds a value from here on.
    if (!HasData(values)) {
        ++m_omissions.unusable;
        return Result::Ok;
    }

    OXEntry entry(m_database);
    entry.InitNew(*type);
    m_fields.Fill(entry.Record(), values);
    // The note is a reference into the entry's record, so shortening it must come after Fill and
    // before the write.
    if (QString& note = entry.Record().text; note.size() > EntryRecord::MaxTextLength) {
        note.truncate(EntryRecord::MaxTextLength);
        ++m_omissions.shortenedNotes;
    }
    entry.CompareAssignees();
    return entry.WriteImported();
}
