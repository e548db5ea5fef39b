#include "engine/exchange/ExportedEntry.h"

#include "engine/entry/EntryColumns.h"
#include "engine/entry/EntryFieldsJson.h"
#include "engine/entry/NormalizeRecord.h"
#include "engine/tables/NameTable.h"
#include "engine/tables/RecordJson.h"

#include <QJsonDocument>

namespace {

constexpr int LargestDurationWord = 0xFFFF;

template <typename Value>
QJsonValue MemberToJson(const Value& value)
{
    if constexpr (std::is_same_v<Value, WhoCatBitSet>)
        return value.IsEmpty() ? QJsonValue(QJsonValue::Undefined) : SetToJson(value);
    else if constexpr (std::is_same_v<Value, RecurrenceWords>)
        return QJsonArray{value.word0, value.word1};
    else if constexpr (requires { value.Raw(); })
        return qint64{value.Raw()};
    else
        return static_cast<qint64>(value);
}

template <typename Value>
void MemberFromJson(const QJsonValue& json, Value& value)
{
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

bool IsWithin(qint64 value, qint64 last)
{
    return value >= 0 && value <= last;
}

bool IsMinute(int minute)
{
    return minute == NoTime || IsWithin(minute, MinutesPerDay);
}

bool IsMoment(PackedDateTime moment)
{
    return IsMinute(moment.Minute()) && (!moment.HasDate() || moment.IsValid());
}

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
    return (record.priority == EntryHeader::NoPriority || IsWithin(record.priority, EntryHeader::LowPriority)) &&
           IsWithin(record.callStatus, OXCallStatus::Count - 1) &&
           IsWithin(record.expenseType, OXExpenseType::Count - 1) && IsSharing(record.rights.view) &&
           IsSharing(record.rights.modify) && record.layout.tabWidth > 0 && record.layout.wrapWidth >= 0;
}

} // namespace

QByteArray ExportedEntry::Encode() const
{
    QJsonObject json;
    ForEachColumn(record, [&](QString name, const auto& value) { json.insert(name, MemberToJson(value)); });
    json["uuid"] = record.uuid.toString(QUuid::WithoutBraces);
    json["revision"] = record.revision;
    json["note"] = record.text;
    json["fields"] = QJsonDocument::fromJson(EncodeEntryFields(record).toUtf8()).object();

    QJsonArray days;
    for (const QDate day : record.exceptions)
        days.append(day.toString(Qt::ISODate));
    json["exceptions"] = days;
    QJsonArray others;
    for (const QUuid& link : links)
        others.append(link.toString(QUuid::WithoutBraces));
    json["links"] = others;
    return QJsonDocument(json).toJson(QJsonDocument::Compact);
}

std::optional<ExportedEntry> ExportedEntry::Decode(QByteArrayView line)
{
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
    const bool isSound = !record.uuid.isNull() && HasSoundTimes(record) && HasSoundNumbers(record) &&
                         NormalizeRecord(record) == Result::Ok;
    return isSound ? std::optional(std::move(entry)) : std::nullopt;
}
