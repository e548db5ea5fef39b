/*
 * Turns recurrence rules, advance notices and elapsed time into short display texts.
 * FormatRecurrence unpacks the stored words into a pattern and picks a wording by its kind, with
 * the small helpers supplying ordinals, weekdays and months. Weekdays and months are clamped into
 * range before their names are looked up.
 */
#include "engine/entry/EntryFormatting.h"

#include "engine/format/Formatting.h"
#include "os/Clock.h"

namespace {

constexpr int LongestMonth = 31;
constexpr int LongestQuarter = 92;

QString Ordinal(int number)
{
    if (number == RecurrencePattern::Last)
        return "last";
    const QStringList suffixes = {"th", "st", "nd", "rd"};
    // 11, 12 and 13 take "th", unlike 21, 22 and 23, which go by their last digit. Digits from 4
    // to 9 lie beyond the list and get its first suffix.
    const bool isTeen = number / 10 == 1;
    return QString::number(number) + suffixes.value(isTeen ? 0 : number % 10, suffixes.first());
}

QString WeekdayList(int weekdaySet)
{
    // Bit 0 is Sunday and bit 6 Saturday. A set of 0b0010010 has bits 1 and 4, and reads "Mon,
    // Thu".
    constexpr int MondayToFriday = 0b0111110;
    if (weekdaySet == MondayToFriday)
        return "Mon-Fri";
    QStringList names;
    for (int day = 0; day < DaysPerWeek; ++day) {
        if (weekdaySet & (1 << day))
            names.append(ShortWeekdayName(static_cast<Weekday>(day)));
    }
    return names.join(", ");
}

/// A day beyond the longest month or quarter falls on the last day of each, and is named so.
QString NthDay(int day, int longestPeriod)
{
    // In a month, 31 gives "31st day" and 32 gives "last day".
    return Ordinal(day > longestPeriod ? RecurrencePattern::Last : day) + " day";
}

QString NthWeekday(const RecurrencePattern& pattern)
{
    // The pattern counts weekdays from 1 and the enum from 0, so 6 becomes 5, Friday.
    const auto weekday = static_cast<Weekday>(std::clamp(pattern.weekday, 1, DaysPerWeek) - 1);
    return Ordinal(pattern.occurrence) + u' ' + ShortWeekdayName(weekday);
}

QString MonthOf(const RecurrencePattern& pattern)
{
    return ShortMonthName(std::clamp(pattern.month, 1, MonthsPerYear));
}

} // namespace

QString FormatRecurrence(RecurrenceWords words)
{
    const RecurrencePattern pattern = words.Pattern();
    switch (pattern.kind) {
    case RecurrenceKind::Daily:
        // Daily shares the final return with any value that no case names.
        break;
    case RecurrenceKind::Weekly:
        return "Weekly: " + WeekdayList(pattern.weekdaySet);
    case RecurrenceKind::BiWeekly:
        return "Bi-Weekly: " + WeekdayList(pattern.weekdaySet);
    case RecurrenceKind::MonthlyDate:
        return "Monthly: " + NthDay(pattern.day, LongestMonth);
    case RecurrenceKind::MonthlyWeekday:
        return "Monthly: " + NthWeekday(pattern);
    case RecurrenceKind::QuarterlyDate:
        return "Quarterly: " + NthDay(pattern.day, LongestQuarter);
    case RecurrenceKind::QuarterlyWeekday:
        return "Quarterly: " + NthWeekday(pattern);
    case RecurrenceKind::YearlyDate:
        return "Yearly: " + MonthOf(pattern) + u' ' + QString::number(pattern.day);
    case RecurrenceKind::YearlyWeekday:
        return "Yearly: " + NthWeekday(pattern) + " of " + MonthOf(pattern);
    }
    return "Daily";
}

QString FormatNotice(AdvanceNotice notice)
{
    if (!notice.IsSet())
        return "None";
    constexpr const char* UnitNames[] = {"Day", "Week", "Month", "Year"};
    // The names are indexed by the unit's value, so they must stay in the order of the enum.
    const QString text = QString::number(notice.count) + u' ' + UnitNames[static_cast<int>(notice.unit)];
    return notice.count == 1 ? text : text + u's';
}

QString FormatElapsed(const TaskTiming& timing)
{
    return FormatFixedPoint(timing.Elapsed(DateToday()));
}
