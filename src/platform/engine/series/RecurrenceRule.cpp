/*
 * Finds the day of a repeating series nearest to a given day, forwards or backwards, by working it
 * out from the pattern instead of listing the series. The public queries limit the day to one end
 * of the range and hand it to Seek, which refuses patterns that can name no day and then tries
 * candidates. These come from SeekByDays for the kinds with a weekday set, and from SeekByPeriods
 * for the rest. The exceptions must stay sorted, since Seek looks them up by binary search.
 */
#include "engine/series/RecurrenceRule.h"

#include <algorithm>

namespace {

constexpr int MonthsPerQuarter = 3;

/// 0 is Sunday.
int WeekdayIndex(QDate day)
{
    return day.dayOfWeek() % DaysPerWeek;
}

// Seven consecutive sums share one quotient: 14 to 20 give 2 and so parity 0, 21 to 27 give 3 and
// parity 1.
int WeekParity(QDate day, Weekday firstDayOfWeek)
{
    // Julian day 0 is a Monday.
    const qint64 daysSinceFirstWeek = day.toJulianDay() + 1 - static_cast<int>(firstDayOfWeek);
    return static_cast<int>(daysSinceFirstWeek / DaysPerWeek % 2);
}

/// A period that has fewer of that weekday than asked for gives its last one.
QDate NthWeekday(QDate first, QDate last, int weekday, int occurrence)
{
    // If the first day is a Wednesday (3) and Monday is wanted (2), lead is (2 - 1 - 3 + 7) % 7 =
    // 5, so the first Monday is the 6th. In 31 days (30 - 5) / 7 + 1 = 4 Mondays fit, and
    // occurrence 99 is cut to 4, the 27th.
    const int lead = (weekday - 1 - WeekdayIndex(first) + DaysPerWeek) % DaysPerWeek;
    const qint64 available = (first.daysTo(last) - lead) / DaysPerWeek + 1;
    return first.addDays(lead + (std::min<qint64>(occurrence, available) - 1) * DaysPerWeek);
}

bool CountsWeekdays(RecurrenceKind kind)
{
    return kind == RecurrenceKind::MonthlyWeekday || kind == RecurrenceKind::QuarterlyWeekday ||
           kind == RecurrenceKind::YearlyWeekday;
}

bool IsYearly(RecurrenceKind kind)
{
    return kind == RecurrenceKind::YearlyDate || kind == RecurrenceKind::YearlyWeekday;
}

bool IsQuarterly(RecurrenceKind kind)
{
    return kind == RecurrenceKind::QuarterlyDate || kind == RecurrenceKind::QuarterlyWeekday;
}

/// Words from other programs may name no day at all.
bool CanOccur(const RecurrencePattern& pattern)
{
    // The kinds up to BiWeekly are those with a weekday set, so the order of the enum matters here
    // and in Seek. With an empty set SeekByDays would never end.
    if (pattern.kind <= RecurrenceKind::BiWeekly)
        return pattern.weekdaySet != 0;
    if (IsYearly(pattern.kind) && (pattern.month < 1 || pattern.month > MonthsPerYear))
        return false;
    if (CountsWeekdays(pattern.kind))
        return pattern.occurrence >= 1 && pattern.weekday >= 1 && pattern.weekday <= DaysPerWeek;
    return pattern.day >= 1;
}

} // namespace

int DateWeekParity(PackedDateTime date, Weekday firstDayOfWeek)
{
    return WeekParity(date.ToQDate(), firstDayOfWeek);
}

RecurrenceRule::RecurrenceRule(RecurrenceWords words, QDate first, QDate last, CalendarRules calendar,
                               std::vector<QDate> exceptions)
    : m_pattern(words.Pattern())
    , m_first(first)
    , m_last(last.isValid() ? last : NoEndDate.ToQDate())
    , m_calendar(calendar)
    , m_exceptions(std::move(exceptions))
{
    std::ranges::sort(m_exceptions);
}

void RecurrenceRule::SetExceptions(std::vector<QDate> exceptions)
{
    m_exceptions = std::move(exceptions);
    std::ranges::sort(m_exceptions);
}

bool RecurrenceRule::OccursOn(QDate day) const
{
    // A search that finds nothing returns an invalid date, which would equal an invalid day, hence
    // the test before it.
    return day.isValid() && OnOrAfter(day) == day;
}

QDate RecurrenceRule::OnOrAfter(QDate day) const
{
    return Seek(std::max(day, m_first), Direction::Forward);
}

QDate RecurrenceRule::OnOrBefore(QDate day) const
{
    return Seek(std::min(day, m_last), Direction::Backward);
}

QDate RecurrenceRule::Seek(QDate from, Direction direction) const
{
    if (!m_first.isValid() || !CanOccur(m_pattern))
        return {};
    const auto inRange = [this](QDate day) { return day >= m_first && day <= m_last; };
    while (inRange(from)) {
        const QDate day =
            m_pattern.kind <= RecurrenceKind::BiWeekly ? SeekByDays(from, direction) : SeekByPeriods(from, direction);
        if (inRange(day) && !std::ranges::binary_search(m_exceptions, day))
            return day;
        // Steps past an excepted day. After a candidate outside the range, the day beyond it is
        // outside too, which ends the loop.
        from = day.addDays(static_cast<int>(direction));
    }
    return {};
}

QDate RecurrenceRule::SeekByDays(QDate from, Direction direction) const
{
    for (QDate day = from;; day = day.addDays(static_cast<int>(direction))) {
        const bool rightWeek = m_pattern.kind != RecurrenceKind::BiWeekly ||
                               WeekParity(day, m_calendar.firstDayOfWeek) == m_pattern.weekParity;
        if (rightWeek && (m_pattern.weekdaySet & (1 << WeekdayIndex(day))))
            return day;
    }
}

QDate RecurrenceRule::SeekByPeriods(QDate from, Direction direction) const
{
    // Each period holds one day of the pattern, so a single step to the neighbour is enough: day
    // 10 sought forward from 15 March has passed, which gives 10 April.
    const QDate start = PeriodStart(from);
    const QDate day = DayInPeriod(start);
    const bool passed = direction == Direction::Forward ? day < from : day > from;
    return passed ? DayInPeriod(start.addMonths(PeriodMonths() * static_cast<int>(direction))) : day;
}

int RecurrenceRule::PeriodMonths() const
{
    if (IsYearly(m_pattern.kind))
        return MonthsPerYear;
    return IsQuarterly(m_pattern.kind) ? MonthsPerQuarter : 1;
}

QDate RecurrenceRule::PeriodStart(QDate day) const
{
    if (IsYearly(m_pattern.kind))
        return {day.year(), 1, 1};
    if (!IsQuarterly(m_pattern.kind))
        return {day.year(), day.month(), 1};

    // With quarters from 15 February, 10 May gives (5 - 2 + 12) % 3 = 0 and the start 15 May,
    // which is too late, so the result is 15 February.
    const int monthsIntoQuarter = (day.month() - m_calendar.quarterMonth + MonthsPerYear) % MonthsPerQuarter;
    const QDate start = QDate(day.year(), day.month(), m_calendar.quarterDay).addMonths(-monthsIntoQuarter);
    return start <= day ? start : start.addMonths(-MonthsPerQuarter);
}

QDate RecurrenceRule::DayInPeriod(QDate start) const
{
    const QDate first = IsYearly(m_pattern.kind) ? QDate(start.year(), m_pattern.month, 1) : start;
    const QDate last = first.addMonths(IsQuarterly(m_pattern.kind) ? MonthsPerQuarter : 1).addDays(-1);
    if (CountsWeekdays(m_pattern.kind))
        return NthWeekday(first, last, m_pattern.weekday, m_pattern.occurrence);
    // A day beyond the end becomes the last one: 31 gives 28 or 29 in February, and Last (99)
    // exceeds even a quarter of 92 days.
    return std::min(first.addDays(m_pattern.day - 1), last);
}
