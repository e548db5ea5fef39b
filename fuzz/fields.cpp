// The stored fields of an entry, which a damaged or foreign database file may hold in any form: the quick decoder
// reads a text just as the document decoder does, or declines it and leaves the fields empty.
#include "engine/OXDatabase.h"
#include "engine/entry/EntryFieldsJson.h"
#include "engine/record/EntryRecord.h"
#include "engine/sql/SqlConnection.h"
#include "sample/SampleDatabase.h"
#include "sample/SilentListener.h"
#include "support/Fuzzer.h"

#include <set>

namespace {

/// The fields of every entry of a small sample of each kind, one of each distinct text.
std::set<QByteArray> SampleFields(DatabaseKind kind, int entryCount)
{
    const QString path = FuzzPath(QStringLiteral("seed-%1").arg(int(kind)));
    SilentListener listener;
    OXDatabase database(listener);
    if (CreateSampleDatabase(path, kind, entryCount) != Result::Ok || database.Open(path, "Supervisor") != Result::Ok)
        FuzzFailure("a seed database cannot be made");
    std::set<QByteArray> fields;
    SqlStatement row = database.Sql().Query("SELECT fields FROM entry_bodies");
    while (row.Next())
        fields.insert(row.Bytes(0).toByteArray());
    if (row.Status() != Result::Ok)
        FuzzFailure("the seed database cannot be read");
    return fields;
}

/// A record with a field of every kind, holding texts that need escapes and numbers at the ends of their range.
QByteArray FullRecord()
{
    const QString text = QString::fromUtf16(u"quote \" back \\ line\n\u00E9\u20AC\U0001F600\u0001");
    EntryRecord record;
    record.layout = {.count = 3, .tabWidth = 0, .wrapWidth = -40};
    record.title = text;
    record.address.lastName = text;
    record.address.work.lines = {text, "", text};
    record.address.phones[0] = {.countryCode = 44, .areaCode = text, .localNumber = "5550100", .label = text};
    record.address.emails[3] = {.label = text, .address = text};
    record.call = {.name = text, .phone = {.localNumber = text}};
    record.expense = {.location = text, .mileage = 2147483647, .rate = -2147483647 - 1};
    record.timing = {.startedOn = PackedDateTime::FromRaw(0xFFFFFFFFu), .elapsedBase = -1, .timerOff = false};
    record.customFields[11] = text;
    record.attachments = {{.file = text}, {}, {.start = text, .parameters = text}};
    return EncodeEntryFields(record);
}

} // namespace

std::vector<QByteArray> Seeds()
{
    constexpr int SeedsOfEachKind = 12;
    std::vector<QByteArray> seeds{FullRecord()};
    for (const DatabaseKind kind : {DatabaseKind::SingleUser, DatabaseKind::Network}) {
        const std::set<QByteArray> fields = SampleFields(kind, 60);
        // The longest texts hold the most fields.
        std::vector<QByteArray> longest(fields.begin(), fields.end());
        std::ranges::sort(longest, [](const QByteArray& a, const QByteArray& b) { return a.size() > b.size(); });
        longest.resize(std::min<std::size_t>(longest.size(), SeedsOfEachKind));
        seeds.insert(seeds.end(), longest.begin(), longest.end());
    }
    return seeds;
}

void FuzzOne(const QByteArray& input)
{
    EntryRecord quick;
    if (!DecodeWrittenEntryFields(input, quick)) {
        if (quick != EntryRecord())
            FuzzFailure("the quick decoder declined a text but left fields filled");
        return;
    }
    EntryRecord full;
    if (!DecodeEntryFields(input, full))
        FuzzFailure("the quick decoder took a text that the document decoder refuses");
    if (quick != full)
        FuzzFailure("the quick decoder read a text otherwise than the document decoder");
}
