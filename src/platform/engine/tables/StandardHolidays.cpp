/*
 * Fills a holiday list with six countries and a table of holidays. The table pairs a name with a
 * rule, a function from a year to a date: a fixed day, a distance from Easter, or a weekday
 * counted back from a date. The countries go in first, because the holidays refer to them by the
 * ids that the list gives out. Adding goes through the list's own methods, so its checks on names
 * and limits apply here too.
 */
#include "engine/tables/StandardHolidays.h"

#include "engine/tables/OXHolidayList.h"

#include <functional>

namespace {

constexpr int YearsAhead = 20;

struct StandardCountry {
    const char* name;
    const char* abbreviation;
};

constexpr StandardCountry StandardCountries[] = {
    {"Australia", "AUS"}, {"Canada", "CAN"},         {"France", "FRA"},
    {"Germany", "DEU"},   {"United Kingdom", "GBR"}, {"United States", "USA"},
};

using DateRule = std::function<PackedDateTime(int year)>;

/// The Gregorian computus, with the letters by which it is usually published.
PackedDateTime EasterSunday(int year)
{
    // For 2024, a is 10, b 20, c 24, g 6, h 4, l 5 and m 0, so n is 123. Then 123 / 31 gives month
    // 3 and 123 % 31 + 1 gives day 31: Easter is on 31 March.
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int g = (b - (b + 8) / 25 + 1) / 3;
    const int h = (19 * a + b - b / 4 - g + 15) % 30;
    const int l = (32 + 2 * (b % 4) + 2 * (c / 4) - h - c % 4) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int n = h + l - 7 * m + 114;
    return {year, n / 31, n % 31 + 1};
}

DateRule Fixed(int month, int day)
{
    return [=](int year) { return PackedDateTime(year, month, day); };
}

// Negative counts go back from Easter: -2 gives Good Friday, 29 March in 2024.
DateRule AfterEaster(int days)
{
    return [=](int year) { return EasterSunday(year).AddDays(days); };
}

// Steps back from the date to the weekday, or stays if the date falls on it. The Monday on or
// before 24 May is 20 May in 2024. Given the last day of a month, it finds the last such weekday,
// as for Memorial Day.
DateRule OnOrBefore(Weekday weekday, int month, int day)
{
    return [=](int year) { return PackedDateTime(year, month, day).StartOfWeek(weekday); };
}

// The nth weekday of a month lies on days 7n - 6 to 7n, so it is the last one on or before day 7n.
// For the third Monday of January 2024 the search starts at the 21st and ends at the 15th.
// Occurrences 1 to 4 fit any month; 5 would ask for day 35.
DateRule Nth(int occurrence, Weekday weekday, int month)
{
    return OnOrBefore(weekday, month, occurrence * DaysPerWeek);
}

enum class Work { Off, Usual };

struct StandardHoliday {
    const char* name;
    Work work;
    /// Abbreviations; none means all countries.
    QStringList countries;
    DateRule dateIn;
};

// The order here is free, since the list sorts by name, but two names must differ by more than
// case, or AddHoliday refuses the second. The abbreviations have to match those in
// StandardCountries, as MakeHoliday passes over one that it does not find.
std::vector<StandardHoliday> StandardHolidays()
{
    using enum Weekday;
    using enum Work;
    return {
        {"New Year's Day", Off, {}, Fixed(1, 1)},
        {"Martin Luther King Jr. Day", Off, {"USA"}, Nth(3, Monday, 1)},
        {"Australia Day", Off, {"AUS"}, Fixed(1, 26)},
        {"Valentine's Day", Usual, {}, Fixed(2, 14)},
        {"Presidents' Day", Off, {"USA"}, Nth(3, Monday, 2)},
        {"St. Patrick's Day", Usual, {"CAN", "GBR", "USA"}, Fixed(3, 17)},
        {"Mothering Sunday", Usual, {"GBR"}, AfterEaster(-21)},
        {"Good Friday", Off, {"AUS", "CAN", "DEU", "GBR"}, AfterEaster(-2)},
        {"Easter Sunday", Usual, {}, AfterEaster(0)},
        {"Easter Monday", Off, {"AUS", "DEU", "FRA", "GBR"}, AfterEaster(1)},
        {"Anzac Day", Off, {"AUS"}, Fixed(4, 25)},
        {"May Day", Off, {"DEU", "FRA"}, Fixed(5, 1)},
        {"Early May Bank Holiday", Off, {"GBR"}, Nth(1, Monday, 5)},
        {"Victory in Europe Day", Off, {"FRA"}, Fixed(5, 8)},
        {"Mother's Day", Usual, {"AUS", "CAN", "DEU", "USA"}, Nth(2, Sunday, 5)},
        {"Ascension Day", Off, {"DEU", "FRA"}, AfterEaster(39)},
        {"Whit Monday", Off, {"DEU", "FRA"}, AfterEaster(50)},
        {"Victoria Day", Off, {"CAN"}, OnOrBefore(Monday, 5, 24)},
        {"Memorial Day", Off, {"USA"}, OnOrBefore(Monday, 5, 31)},
        {"Spring Bank Holiday", Off, {"GBR"}, OnOrBefore(Monday, 5, 31)},
        {"King's Birthday", Off, {"AUS"}, Nth(2, Monday, 6)},
        {"Father's Day", Usual, {"CAN", "FRA", "GBR", "USA"}, Nth(3, Sunday, 6)},
        {"Juneteenth", Off, {"USA"}, Fixed(6, 19)},
        {"Canada Day", Off, {"CAN"}, Fixed(7, 1)},
        {"Independence Day", Off, {"USA"}, Fixed(7, 4)},
        {"Bastille Day", Off, {"FRA"}, Fixed(7, 14)},
        {"Assumption Day", Off, {"FRA"}, Fixed(8, 15)},
        {"Summer Bank Holiday", Off, {"GBR"}, OnOrBefore(Monday, 8, 31)},
        {"Labor Day", Off, {"CAN", "USA"}, Nth(1, Monday, 9)},
        {"German Unity Day", Off, {"DEU"}, Fixed(10, 3)},
        {"Columbus Day", Usual, {"USA"}, Nth(2, Monday, 10)},
        {"Canadian Thanksgiving", Off, {"CAN"}, Nth(2, Monday, 10)},
        {"Halloween", Usual, {"CAN", "GBR", "USA"}, Fixed(10, 31)},
        {"All Saints' Day", Off, {"FRA"}, Fixed(11, 1)},
        {"Armistice Day", Off, {"FRA"}, Fixed(11, 11)},
        {"Remembrance Day", Usual, {"AUS", "CAN", "GBR"}, Fixed(11, 11)},
        {"Veterans Day", Off, {"USA"}, Fixed(11, 11)},
        {"Thanksgiving Day", Off, {"USA"}, Nth(4, Thursday, 11)},
        {"Christmas Day", Off, {}, Fixed(12, 25)},
        {"Boxing Day", Off, {"AUS", "CAN", "DEU", "GBR"}, Fixed(12, 26)},
        {"New Year's Eve", Usual, {}, Fixed(12, 31)},
    };
}

Holiday MakeHoliday(const StandardHoliday& standard, const std::vector<Country>& countries, int thisYear)
{
    Holiday holiday;
    holiday.name = standard.name;
    holiday.vacationDay = standard.work == Work::Off;
    // A new Holiday starts with "All Countries". That must go when countries are listed, or the
    // holiday would still be observed everywhere.
    if (!standard.countries.isEmpty())
        holiday.countries.clear();
    for (const Country& country : countries) {
        if (standard.countries.contains(country.abbreviation))
            holiday.countries.insert(country.id);
    }
    // For 2024 this gives the 22 years from 2023 to 2044, fewer if LastYear comes first.
    for (int year = thisYear - 1; year <= std::min(thisYear + YearsAhead, LastYear); ++year)
        holiday.dates.insert(standard.dateIn(year));
    return holiday;
}

} // namespace

Result AddStandardHolidays(OXHolidayList& list, int thisYear, const QString& homeCountry)
{
    for (const auto& [name, abbreviation] : StandardCountries) {
        // If the home country is not one of the six, none of them is shown, and calendars show
        // just the holidays of all countries.
        const bool isHome = homeCountry.compare(name, Qt::CaseInsensitive) == 0;
        KV_TRY(list.AddCountry({.name = name, .abbreviation = abbreviation, .shown = isHome}).Status());
    }
    for (const StandardHoliday& standard : StandardHolidays())
        KV_TRY(list.AddHoliday(MakeHoliday(standard, list.Countries(), thisYear)).Status());
    return Result::Ok;
}
