/*
 * Computes the dates and times that follow from an entry's fields, and keeps those fields
 * consistent when its day or range changes. A multi-day range is spread over the duration, the
 * recurrence words and the two range dates. SetMultiDay sets them together after ClearSeries has
 * removed what was there, so change them through these methods and not singly.
 */
#include "engine/record/EntryHeader.h"

namespace {

constexpr int NoticeUnitBits = 2;
constexpr int NoticeUnitMask = (1 << NoticeUnitBits) - 1;

QDate DayOf(PackedDateTime date)
{
    return date.HasDate() ? date.ToQDate() : QDate();
}

/// A range is a daily rule whose spare bits of the first word hold the entry's type and a mark of 255.
void MakeRangeRule(RecurrenceWords& words, EntryType type)
{
    // The mark fills the low 8 bits and the type the 3 above: type 2 gives 0x2FF. A type above 7
    // would spill into the bits of the pattern.
    constexpr int TypeShift = 8;
    constexpr int RangeMark = 0xFF;
    constexpr int SpareBits = 0x7FF;
    words.SetPattern({.kind = RecurrenceKind::Daily});
    words.SetM(0);
    words.word0 = (words.word0 & ~SpareBits) | static_cast<int>(type) << TypeShift | RangeMark;
}

} // namespace

QDate AdvanceNotice::FirstDay(QDate due) const
{
    // Months follow the calendar: one month before 31 March is the last day of February, whereas
    // NominalDays counts 30 days.
    if (unit == DateUnit::Month)
        return due.addMonths(-count);
    if (unit == DateUnit::Year)
        return due.addMonths(-count * MonthsPerYear);
    return due.addDays(-NominalDays());
}

int AdvanceNotice::NominalDays() const
{
    constexpr int DaysPerUnit[] = {1, DaysPerWeek, 30, 365};
    return count * DaysPerUnit[static_cast<int>(unit)];
}

int AdvanceNotice::Raw() const
{
    // The unit takes the low two bits and the count those above: two weeks are 2 << 2 | 1, or 9.
    return (count & MaxCount) << NoticeUnitBits | static_cast<int>(unit);
}

AdvanceNotice AdvanceNotice::FromRaw(int raw)
{
    return {(raw >> NoticeUnitBits) & MaxCount, static_cast<DateUnit>(raw & NoticeUnitMask)};
}

bool EntryHeader::IsSeries() const
{
    return rangeBegin.HasDate();
}

bool EntryHeader::IsMultiDay() const
{
    return type == EntryType::Schedule && IsSeries() && duration.IsMultiDay();
}

PackedDateTime EntryHeader::FilingDate() const
{
    if (type == EntryType::Task && finished)
        return finishedOn;
    return type == EntryType::Message ? created : entryDate;
}

int EntryHeader::EndMinute() const
{
    if (!entryDate.HasTime() || duration.Minutes() == 0)
        return NoTime;
    // An item ends at midnight at the latest: 23:30 plus 60 minutes gives 1440, not 1470.
    return qMin(entryDate.Minute() + duration.Minutes(), MinutesPerDay);
}

RecurrenceRule EntryHeader::Rule(CalendarRules calendar, std::vector<QDate> exceptions) const
{
    return {recurrence, DayOf(rangeBegin), DayOf(rangeEnd), calendar, std::move(exceptions)};
}

void EntryHeader::MoveToDay(PackedDateTime day)
{
    // The extra days are read before SetMultiDay resets the duration. With 2 of them, an event
    // moved to the 10th ends on the 12th.
    if (IsMultiDay())
        SetMultiDay(day, day.AddDays(duration.ExtraDays()));
    else
        entryDate = day.WithMinute(entryDate.Minute());
}

void EntryHeader::SetMultiDay(PackedDateTime first, PackedDateTime last)
{
    ClearSeries();
    entryDate = first.WithMinute(NoTime);
    // If last is not after first, this gives the default duration, and the item stays without a
    // range.
    duration = DurationWord::OfExtraDays(DaysBetween(first, last));
    if (!duration.IsMultiDay())
        return;
    MakeRangeRule(recurrence, type);
    rangeBegin = first.StartOfDay();
    rangeEnd = last.StartOfDay();
}

void EntryHeader::ClearSeries()
{
    // Minutes within a day are kept, so a recurring item that becomes a single one retains its
    // length.
    if (duration.IsMultiDay())
        duration = {};
    recurrence.SetPeriod(PeriodClass::None);
    rangeBegin = {};
    rangeEnd = {};
    seriesNumber = NoSeries;
}

void EntryHeader::ClearDate()
{
    entryDate = PackedDateTime().WithMinute(NoTime);
    alarmMinute = NoTime;
    advanceNotice.count = 0;
}
