/*
 * Does calendar arithmetic on packed dates. Day and week steps go through a serial day number,
 * month and year steps through a running count of months; DateAdd chooses between them and returns
 * nothing when the result leaves the years covered. AddDays and AddMonths reach it through
 * AddClamped, which puts the first or last day covered in place of nothing.
 */
#include "os/PackedDateTime.h"

#include <algorithm>
#include <array>
#include <chrono>

namespace {

constexpr int ShortNameLength = 3;
// An upper bound: 347 years of 366 days make 127002. No larger count can keep a covered date in
// range, whatever the unit, and refusing it first keeps the products with 7 and 12 in DateAdd from
// overflowing.
constexpr qint64 MostDaysCovered = (LastYear - FirstYear + 1) * 366;

constexpr std::array MonthNames{"January", "February", "March",     "April",   "May",      "June",
                                "July",    "August",   "September", "October", "November", "December"};
constexpr std::array WeekdayNames{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

/// Serial days are Julian day numbers, as QDate's are.
constexpr int SerialDayOfUnixEpoch = 2440588;

std::optional<PackedDateTime> AddWholeDays(PackedDateTime date, qint64 days)
{
    // The sum stays in 64 bits until the range check, so the cast below loses nothing.
    const qint64 serialDay = date.SerialDay() + days;
    if (serialDay < PackedDateTime::Earliest().SerialDay() || serialDay > PackedDateTime::Latest().SerialDay())
        return std::nullopt;
    return PackedDateTime::FromSerialDay(static_cast<int>(serialDay), date.Minute());
}

std::optional<PackedDateTime> AddWholeMonths(PackedDateTime date, qint64 count)
{
    // Months since year 0, with January as 0, so that division and remainder split them again: 31
    // January 2023 plus 1 gives 2023 * 12 + 0 + 1 = 24277, which is year 2023 and month 2, and the
    // day is cut to 28.
    const qint64 months = date.Year() * MonthsPerYear + date.Month() - 1 + count;
    const int year = static_cast<int>(months / MonthsPerYear);
    // This also turns away a negative total before its remainder could give a month below 1.
    if (year < FirstYear || year > LastYear)
        return std::nullopt;
    const int month = static_cast<int>(months % MonthsPerYear) + 1;
    return PackedDateTime(year, month, std::min(date.Day(), DaysInMonth(month, year)), date.Minute());
}

PackedDateTime AddClamped(PackedDateTime date, int count, DateUnit unit)
{
    // DateAdd returns nothing for a missing date too, and the fallback below would turn that into
    // a real day.
    if (!date.HasDate())
        return date;
    const PackedDateTime limit = count < 0 ? PackedDateTime::Earliest() : PackedDateTime::Latest();
    return DateAdd(date, count, unit).value_or(limit.WithMinute(date.Minute()));
}

} // namespace

PackedDateTime PackedDateTime::FromQDate(QDate date, int minute)
{
    // An invalid QDate gives 0 for its year, so it becomes a value without a date.
    return {date.year(), date.month(), date.day(), minute};
}

PackedDateTime PackedDateTime::FromQDateTime(const QDateTime& moment)
{
    const QTime time = moment.time();
    // Seconds are dropped: 14:30:59 becomes minute 870.
    return FromQDate(moment.date(), time.hour() * MinutesPerHour + time.minute());
}

PackedDateTime PackedDateTime::FromSerialDay(int serialDay, int minute)
{
    using namespace std::chrono;
    const year_month_day date{sys_days{days{serialDay - SerialDayOfUnixEpoch}}};
    return {int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())), minute};
}

bool PackedDateTime::IsValid() const
{
    // The month needs no test of its own: outside 1 to 12 DaysInMonth returns 0, and no day
    // passes.
    return Year() >= FirstYear && Year() <= LastYear && Day() >= 1 && Day() <= DaysInMonth(Month(), Year());
}

int PackedDateTime::SerialDay() const
{
    using namespace std::chrono;
    const sys_days date{year{Year()} / Month() / Day()};
    return static_cast<int>(date.time_since_epoch().count()) + SerialDayOfUnixEpoch;
}

// Adding 1 makes Sunday 0, as in Weekday: 1 January 1970 is day 2440588, and 2440589 % 7 = 4,
// Thursday.
Weekday PackedDateTime::DayOfWeek() const
{
    // Julian day 0 was a Monday.
    return static_cast<Weekday>((SerialDay() + 1) % DaysPerWeek);
}

QDate PackedDateTime::ToQDate() const
{
    return {Year(), Month(), Day()};
}

PackedDateTime PackedDateTime::AddDays(int days) const
{
    return AddClamped(*this, days, DateUnit::Day);
}

PackedDateTime PackedDateTime::AddMonths(int months) const
{
    return AddClamped(*this, months, DateUnit::Month);
}

PackedDateTime PackedDateTime::StartOfWeek(Weekday firstDayOfWeek) const
{
    return AddDays(-DateWeekday(*this, firstDayOfWeek));
}

PackedDateTime PackedDateTime::EndOfMonth() const
{
    return WithDay(DaysInMonth(Month(), Year()));
}

std::optional<PackedDateTime> DateAdd(PackedDateTime date, qint64 count, DateUnit unit)
{
    if (!date.HasDate() || count > MostDaysCovered || count < -MostDaysCovered)
        return std::nullopt;
    switch (unit) {
    case DateUnit::Day:
        return AddWholeDays(date, count);
    case DateUnit::Week:
        return AddWholeDays(date, count * DaysPerWeek);
    case DateUnit::Month:
        return AddWholeMonths(date, count);
    case DateUnit::Year:
        return AddWholeMonths(date, count * MonthsPerYear);
    }
    return std::nullopt;
}

std::optional<PackedDateTime> DateSubtract(PackedDateTime date, qint64 count, DateUnit unit)
{
    return DateAdd(date, -count, unit);
}

int DateCompare(PackedDateTime a, PackedDateTime b)
{
    if (IsSameDay(a, b))
        return 0;
    // The minute fills the lowest bits, so it cannot decide the order once the days differ.
    return a < b ? -1 : 1;
}

bool IsSameDay(PackedDateTime a, PackedDateTime b)
{
    return a.StartOfDay() == b.StartOfDay();
}

int DaysBetween(PackedDateTime from, PackedDateTime to)
{
    return to.SerialDay() - from.SerialDay();
}

int DateWeekday(PackedDateTime date, Weekday firstDayOfWeek)
{
    // Adding 7 keeps the remainder from going negative: a Sunday in a week from Monday gives (0 -
    // 1 + 7) % 7 = 6, the last place.
    return (int(date.DayOfWeek()) - int(firstDayOfWeek) + DaysPerWeek) % DaysPerWeek;
}

int DaysInMonth(int month, int year)
{
    if (month < 1 || month > MonthsPerYear)
        return 0;
    // Leap years are settled here: February has 28 days in 1900 and 29 in 2000.
    const auto lastDay = std::chrono::year{year} / month / std::chrono::last;
    return int(unsigned(lastDay.day()));
}

QString MonthName(int month)
{
    return month >= 1 && month <= MonthsPerYear ? MonthNames[month - 1] : "";
}

QString ShortMonthName(int month)
{
    return MonthName(month).left(ShortNameLength);
}

QString WeekdayName(Weekday day)
{
    return WeekdayNames[static_cast<std::size_t>(day) % WeekdayNames.size()];
}

QString ShortWeekdayName(Weekday day)
{
    return WeekdayName(day).left(ShortNameLength);
}
