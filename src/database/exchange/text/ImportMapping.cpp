/*
 * Translates between the columns of a text file and the fields of each entry type, and keeps the
 * mapping of the last imported file in the settings. Remember writes the file name, a mode and
 * lists of field numbers by type; RememberedFor reads them back only for that same file name.
 * TypeNamedBy uses the mapping the other way round, to find a record's type from its own values.
 */
#include "database/exchange/text/ImportMapping.h"

#include "engine/settings/OXInitFile.h"
#include "engine/tables/FieldNames.h"

namespace {

constexpr char Section[] = "LastImports";
constexpr char FileKey[] = "LastAscii";
constexpr char ModeKey[] = "AsciiConfig";
constexpr char Mixed[] = "Mixed";
constexpr int Unmapped = -1;
constexpr int NumberWidth = 2;

QString TypeKey(EntryType type)
{
    return QString("Type%1").arg(static_cast<int>(type));
}

// The number is padded with spaces to two characters: 5 gives ", 5", 12 gives ",12" and -1 gives
// ",-1".
QString ListItem(int number)
{
    return QString(",%1").arg(number, NumberWidth);
}

QString ColumnsToText(const FieldOrder& columns)
{
    QString text;
    for (const FieldKind kind : columns)
        text += ListItem(kind == FieldKind::None ? Unmapped : static_cast<int>(kind));
    return text;
}

// The stored text begins with a comma, so the first part of the split is empty and is skipped.
// Erasing each kind from the available ones lets a field be used once; a repeated or unoffered
// number becomes FieldKind::None but still holds its place, so that later columns do not shift. An
// empty text gives no columns.
FieldOrder ColumnsFromText(EntryType type, const QString& text)
{
    FieldOrder available = OfferedFields(type);
    FieldOrder columns;
    for (const QString& number : text.split(u',').mid(1, ImportMapping::MaxColumns)) {
        const auto kind = static_cast<FieldKind>(number.toInt());
        columns.push_back(std::erase(available, kind) > 0 ? kind : FieldKind::None);
    }
    return columns;
}

} // namespace

std::optional<EntryType> MatchTypeName(const QString& text)
{
    for (const EntryType type : AllEntryTypes) {
        if (QStringView(text).trimmed().compare(EntryTypeName(type), Qt::CaseInsensitive) == 0)
            return type;
    }
    return std::nullopt;
}

FieldKind ImportMapping::FieldAt(EntryType entryType, int column) const
{
    const auto found = columns.find(entryType);
    const bool exists = found != columns.end() && column >= 0 && column < std::ssize(found->second);
    return exists ? found->second[column] : FieldKind::None;
}

// With several columns mapped to the field, the first one counts.
int ImportMapping::ColumnOf(EntryType entryType, FieldKind field) const
{
    if (!columns.contains(entryType))
        return Unmapped;
    const FieldOrder& order = columns.at(entryType);
    const auto found = std::ranges::find(order, field);
    return found == order.end() ? Unmapped : static_cast<int>(found - order.begin());
}

// The column must not be negative. Gaps are filled with FieldKind::None: mapping column 4 of a
// two-column order makes it five long, with 2 and 3 unmapped.
void ImportMapping::Map(EntryType entryType, int column, FieldKind field)
{
    FieldOrder& order = columns[entryType];
    if (column >= std::ssize(order))
        order.resize(column + 1, FieldKind::None);
    order[column] = field;
}

std::optional<EntryType> ImportMapping::TypeNamedBy(const QStringList& record) const
{
    for (const EntryType candidate : AllEntryTypes) {
        // A type counts only if its own "Type" column names that very type. An unmapped "Type"
        // gives column -1, for which value() returns an empty string.
        if (MatchTypeName(record.value(ColumnOf(candidate, FieldKind::Type))) == candidate)
            return candidate;
    }
    for (const QString& value : record) {
        if (const std::optional<EntryType> named = MatchTypeName(value))
            return named;
    }
    return std::nullopt;
}

QString ImportMapping::LastFile()
{
    return ReadSettingString(Section, FileKey);
}

ImportMapping ImportMapping::RememberedFor(const QString& fileName)
{
    ImportMapping mapping;
    OXInitFile settings;
    settings.SelectSection(Section);
    if (settings.ReadString(FileKey) != fileName)
        return mapping;

    const QString mode = settings.ReadString(ModeKey).value_or(QString());
    for (const EntryType type : AllEntryTypes) {
        // The mode of a single type looks like "Single, 3,;", whose second part is the number.
        // "Mixed" has no second part, so no type matches, each one's columns are read and the type
        // is cleared.
        const bool isTheType = mode.section(u',', 1, 1).trimmed() == QString::number(static_cast<int>(type));
        if (mode != Mixed && !isTheType)
            continue;
        mapping.type = isTheType ? std::optional(type) : std::nullopt;
        mapping.columns[type] = ColumnsFromText(type, settings.ReadString(TypeKey(type)).value_or(QString()));
    }
    return mapping;
}

void ImportMapping::Remember(const QString& fileName) const
{
    OXInitFile settings;
    settings.CreateSection(Section);
    settings.WriteString(FileKey, fileName);
    settings.WriteString(ModeKey, type ? "Single" + ListItem(static_cast<int>(*type)) + ",;" : Mixed);
    for (const EntryType each : AllEntryTypes) {
        // A single type writes only its own list, and RememberedFor then reads only that one.
        if (!type || type == each)
            settings.WriteString(TypeKey(each), columns.contains(each) ? ColumnsToText(columns.at(each)) : QString());
    }
}
