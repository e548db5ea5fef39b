/*
 * Checks how values become text: dates, times, durations, money, field codes and recurrence
 * patterns, each compared with its exact wording, and then money once more with currency settings
 * read from the system's profile.
 */
#include "engine/format/Formatting.h"

#include "engine/entry/EntryFormatting.h"
#include "os/ProfileFile.h"
#include "support/TestEnvironment.h"

namespace {

QString Describe(const RecurrencePattern& pattern)
{
    return FormatRecurrence(RecurrenceWords::From(pattern));
}

} // namespace

TEST(Formatting, WritesEachKindOfValue)
{
    const FormatLocale european{.clock24Hour = true, .monthFirst = false, .currency = {}};
    // The units show in the numbers. FormatFixedPoint takes tenths of a minute, so 755 is 75.5
    // minutes and 612000 is 42.5 days, while FormatDuration takes whole minutes and FormatMoney
    // takes cents. In weekdaySet bit 0 is Sunday, so 0b10010 is Monday and Thursday, but a single
    // weekday counts from 1, so 2 is Monday.
    const std::pair<QString, const char*> cases[] = {
        {FormatDate(TestNow), "3/11/2026"},
        {FormatDate(TestNow, DateStyle::WithWeekday, european), "Wed 11/3/2026"},
        {FormatDate(TestNow, DateStyle::MonthName, european), "Mar 11, 2026"},
        {FormatDate(TestNow, DateStyle::Long), "Wednesday, March 11, 2026"},
        {FormatDate(TestNow, DateStyle::Long, european), "Wednesday, 11 March 2026"},
        {FormatDate({}), "None"},
        {FormatTimeOfDay(5), "12:05 am"},
        {FormatTimeOfDay(Noon), "12:00 pm"},
        {FormatTimeOfDay(MinutesPerDay), "Midnight"},
        {FormatTimeOfDay(MinutesPerDay, european), "24:00"},
        {FormatTimeOfDay(NoTime), "None"},
        {FormatFixedPoint(0), "0 Min"},
        {FormatFixedPoint(755), "75.5 Min"},
        {FormatFixedPoint(650), "1:05 Hr"},
        {FormatFixedPoint(12001), "20.002 Hr"},
        {FormatFixedPoint(612000), "42.5 Day"},
        {FormatDuration(61200), "1020 Hr"},
        {FormatMoney(123450), "$1234.50"},
        {FormatMoney(-5), "($0.05)"},
        {FormatEntryField(9), "9"},
        {FormatEntryField(10), "A"},
        {FormatEntryField(99), "I9"},
        {FormatEntryField(255), "No"},
        {FormatNotice({1, DateUnit::Week}), "1 Week"},
        {Describe({.kind = RecurrenceKind::BiWeekly, .weekdaySet = 0b10010}), "Bi-Weekly: Mon, Thu"},
        {Describe({.kind = RecurrenceKind::MonthlyDate, .day = 22}), "Monthly: 22nd day"},
        {Describe({.kind = RecurrenceKind::MonthlyDate, .day = 45}), "Monthly: last day"},
        {Describe({.kind = RecurrenceKind::QuarterlyDate, .day = 92}), "Quarterly: 92nd day"},
        {Describe({.kind = RecurrenceKind::QuarterlyDate, .day = 93}), "Quarterly: last day"},
        {Describe({.kind = RecurrenceKind::QuarterlyWeekday, .occurrence = 12, .weekday = 1}), "Quarterly: 12th Sun"},
        {Describe(
             {.kind = RecurrenceKind::YearlyWeekday, .occurrence = RecurrencePattern::Last, .weekday = 2, .month = 5}),
         "Yearly: last Mon of May"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(Formatting, TheProfileSetsTheCurrency)
{
    const std::pair<const char*, const char*> keys[] = {
        {"sCurrency", "kronor"}, {"sDecimal", ","}, {"iCurrency", "3"}, {"iNegCurr", "8"}, {"iCurrDigits", "0"}};
    // The keys have to be stored before FromSystem runs below, or the locale would not have them.
    for (const auto& [key, value] : keys)
        ASSERT_OK(ProfileFile::System().WriteString("Intl", key, value));

    const FormatLocale locale{.currency = CurrencySettings::FromSystem()};
    // Two rules show in this pair: the symbol is cut to four letters, and cents are written where
    // there are some, even with iCurrDigits at 0, so 1200 gives 12 and -1205 gives 12,05.
    EXPECT_EQ(FormatMoney(1200, locale), "12kron");
    EXPECT_EQ(FormatMoney(-1205, locale), "-12,05 kron");
}
