/*
 * Checks the whole record before changing it, so that a refused one stays as it was. The steps
 * then depend on their order: finishing is settled first because a finished entry loses its
 * series, and the date is filled in while the series can still supply it.
 */
#include "engine/entry/NormalizeRecord.h"

#include "engine/record/EntryRecord.h"
#include "engine/record/EntryTraits.h"
#include "os/Clock.h"

namespace {

constexpr char EmptyNameMark[] = "\x1F\x1F\x1F\x1F";

void NormalizeTexts(EntryRecord& record)
{
    // A carriage return without a line feed stays.
    record.text.replace("\r\n", "\n");
    for (QString* name : {&record.address.lastName, &record.address.firstName}) {
        if (*name == EmptyNameMark)
            name->clear();
    }
}

void NormalizeTask(EntryRecord& record)
{
    if (record.type != EntryType::Task)
        record.finished = false;
    // From here on, a finishing date exists exactly when the entry is finished.
    if (!record.finished) {
        record.finishedOn = {};
        return;
    }
    if (!record.finishedOn.HasDate())
        record.finishedOn = DateToday();
    // A finished task must not go on counting time.
    if (record.timing.IsRunning())
        record.timing.SetRunning(false, DateToday());
}

void NormalizeDate(EntryRecord& record)
{
    if (record.type == EntryType::Message)
        record.entryDate = record.created;
    if (record.entryDate.HasDate())
        return;
    // Only the day is missing, so the minute is kept: minute 540 in a series that begins on 3 May
    // becomes 3 May at 540.
    if (record.IsSeries())
        record.entryDate = record.rangeBegin.WithMinute(record.entryDate.Minute());
    else if (NeedsDate(record.type))
        record.entryDate = DateToday().WithMinute(record.entryDate.Minute());
    else
        record.ClearDate();
}

void NormalizeSeries(EntryRecord& record)
{
    if (record.type != EntryType::Schedule)
        record.duration = {};
    if (record.IsSeries() && (record.finished || !CanRecur(record.type)))
        record.ClearSeries();
    // The last day counts from the entry's date, which is why that is settled before: 3 May with
    // two extra days ends on 5 May.
    if (record.duration.IsMultiDay())
        record.SetMultiDay(record.entryDate, record.entryDate.AddDays(record.duration.ExtraDays()));

    if (!record.IsSeries())
        return record.exceptions.clear();
    if (!record.rangeEnd.HasDate())
        record.rangeEnd = NoEndDate;
    std::erase_if(record.exceptions, [](QDate day) { return !day.isValid(); });
    // std::unique drops only equal neighbours, so the sorting must come first.
    std::ranges::sort(record.exceptions);
    record.exceptions.erase(std::unique(record.exceptions.begin(), record.exceptions.end()), record.exceptions.end());
}

} // namespace

Result NormalizeRecord(EntryRecord& record)
{
    if (std::ranges::find(AllEntryTypes, record.type) == std::end(AllEntryTypes))
        return Result::InvalidArgument;
    for (const PackedDateTime date :
         {record.entryDate, record.rangeBegin, record.rangeEnd, record.finishedOn, record.created}) {
        // An absent date passes; only one that is set must exist.
        if (date.HasDate() && !date.IsValid())
            return Result::OutOfRange;
    }
    NormalizeTexts(record);
    NormalizeTask(record);
    NormalizeDate(record);
    NormalizeSeries(record);
    return Result::Ok;
}
