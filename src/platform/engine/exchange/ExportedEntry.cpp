/*
 * Turns an entry into one JSON object and back. Most members pass through ForEachColumn in both
 * directions, where WriteMember and MemberFromJson choose the form by the member's type; the two
 * must stay mirror images. The UUID, revision, note, fields, exceptions and links are handled by
 * name in Encode and Decode, so a new one of that sort needs a line in both. Decode accepts a
 * record only after its ranges have been checked and NormalizeRecord has agreed.
 */
#include "engine/exchange/ExportedEntry.h"

#include "engine/entry/EntryColumns.h"
#include "engine/entry/EntryFieldsJson.h"
#include "engine/entry/NormalizeRecord.h"
#include "engine/tables/NameTable.h"
#include "engine/tables/RecordJson.h"
#include "os/JsonWriter.h"

#include <QJsonDocument>

namespace {

// The raw duration has to fit into 16 bits.
constexpr int LargestDurationWord = 0xFFFF;

// The branches are tried in order: sets and recurrence words have forms of their own, types with
// Raw() are stored by that number, and whatever remains must convert to an integer. A type for
// which the last cast does not compile needs a new branch here and in MemberFromJson.
template <typename Value>
void WriteMember(JsonWriter& json, const char* name, const Value& value)
{
    // An empty set is left out, and reads back as empty.
    if constexpr (std::is_same_v<Value, WhoCatBitSet>) {
        if (value.IsEmpty())
            return;
    }
    json.Key(QLatin1StringView(name));
    if constexpr (std::is_same_v<Value, WhoCatBitSet>) {
        json.Value(SetToText(value));
    } else if constexpr (std::is_same_v<Value, RecurrenceWords>) {
        // The two words stand in this order because they are read back by position.
        json.BeginArray();
        json.Value(qint64{value.word0});
        json.Value(qint64{value.word1});
        json.EndArray();
    } else if constexpr (requires { value.Raw(); }) {
        json.Value(qint64{value.Raw()});
    } else {
        json.Value(static_cast<qint64>(value));
    }
}

template <typename Value>
void MemberFromJson(const QJsonValue& json, Value& value)
{
    // A missing key leaves the value that a new record has, which is how an empty set comes back.
    // A JSON null is not missing: as a plain number it reads as 0.
    if (json.isUndefined())
        return;
    if constexpr (std::is_same_v<Value, WhoCatBitSet>)
        value = SetFromJson(json);
    else if constexpr (std::is_same_v<Value, RecurrenceWords>)
        value = {static_cast<quint16>(json[0].toInt()), static_cast<quint16>(json[1].toInt())};
    else if constexpr (requires { value.Raw(); })
        value = Value::FromRaw(static_cast<decltype(value.Raw())>(json.toInteger()));
    else
        value = static_cast<Value>(json.toInteger());
}

// Both ends belong to the range.
bool IsWithin(qint64 value, qint64 last)
{
    return value >= 0 && value <= last;
}

bool IsMinute(int minute)
{
    // The end of the day is allowed as well as its start, so 0 and 1440 pass and 1441 does not.
    return minute == NoTime || IsWithin(minute, MinutesPerDay);
}

bool IsMoment(PackedDateTime moment)
{
    // A moment without a date is accepted as long as its minute is; IsValid is asked only when
    // there is a date to judge.
    return IsMinute(moment.Minute()) && (!moment.HasDate() || moment.IsValid());
}

// The value was cast from a number in the file and may be none of the enumerators. The test relies
// on Private being the lowest and Everyone the highest.
bool IsSharing(Sharing sharing)
{
    return sharing >= Sharing::Private && sharing <= Sharing::Everyone;
}

bool HasSoundTimes(const EntryRecord& record)
{
    const auto moments = {record.entryDate, record.rangeBegin, record.rangeEnd,        record.created,
                          record.modified,  record.finishedOn, record.timing.startedOn};
    return std::ranges::all_of(moments, IsMoment) && IsMinute(record.alarmMinute) &&
           IsWithin(record.duration.Raw(), LargestDurationWord) && record.callMinutes >= 0;
}

bool HasSoundNumbers(const EntryRecord& record)
{
    // NoPriority is tested apart from the range that starts at 0. The call status and expense type
    // must lie below their Count. A tab width of 0 is refused, while a wrap width of 0 is allowed.
    return (record.priority == EntryHeader::NoPriority || IsWithin(record.priority, EntryHeader::LowPriority)) &&
           IsWithin(record.callStatus, OXCallStatus::Count - 1) &&
           IsWithin(record.expenseType, OXExpenseType::Count - 1) && IsSharing(record.rights.view) &&
           IsSharing(record.rights.modify) && record.layout.tabWidth > 0 && record.layout.wrapWidth >= 0;
}

} // namespace

QByteArray ExportedEntry::Encode() const
{
    JsonWriter json;
    json.BeginObject();
    ForEachColumn(record, [&](const char* name, const auto& value) { WriteMember(json, name, value); });
    json.Key(QLatin1StringView("uuid"));
    json.Value(record.uuid.toString(QUuid::WithoutBraces));
    json.Key(QLatin1StringView("revision"));
    json.Value(record.revision);
    json.Key(QLatin1StringView("note"));
    json.Value(QStringView(record.text));
    json.Key(QLatin1StringView("fields"));
    // The fields arrive as finished JSON and go in as they are; Value would turn them into quoted
    // text.
    json.Encoded(EncodeEntryFields(record));

    json.Key(QLatin1StringView("exceptions"));
    json.BeginArray();
    for (const QDate day : record.exceptions)
        json.Value(day.toString(Qt::ISODate));
    json.EndArray();
    json.Key(QLatin1StringView("links"));
    json.BeginArray();
    for (const QUuid& link : links)
        json.Value(link.toString(QUuid::WithoutBraces));
    json.EndArray();
    json.EndObject();
    return json.Take();
}

std::optional<ExportedEntry> ExportedEntry::Decode(QByteArrayView line)
{
    // Text that is not a JSON object gives an empty object here. Its UUID is then null, and the
    // check at the end refuses it.
    const QJsonObject json = QJsonDocument::fromJson(line.toByteArray()).object();
    ExportedEntry entry;
    EntryRecord& record = entry.record;
    ForEachColumn(record, [&](const char* name, auto& value) { MemberFromJson(json[QLatin1StringView(name)], value); });
    record.uuid = QUuid::fromString(json["uuid"].toString());
    record.revision = json["revision"].toInteger();
    record.text = json["note"].toString();
    for (const QJsonValue day : json["exceptions"].toArray())
        record.exceptions.push_back(QDate::fromString(day.toString(), Qt::ISODate));
    for (const QJsonValue link : json["links"].toArray())
        entry.links.push_back(QUuid::fromString(link.toString()));

    DecodeEntryFields(json["fields"].toObject(), record);
    // NormalizeRecord stands last, so it only meets records whose times and numbers are within
    // range.
    const bool isSound = !record.uuid.isNull() && HasSoundTimes(record) && HasSoundNumbers(record) &&
                         NormalizeRecord(record) == Result::Ok;
    return isSound ? std::optional(std::move(entry)) : std::nullopt;
}
