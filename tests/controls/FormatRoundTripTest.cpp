// Dialogs show what the engine formats and then parse it, so every such text must read back as the same value.
#include "controls/parser/PriorityText.h"
#include "controls/parser/ValueParser.h"
#include "engine/entry/EntryFormatting.h"
#include "engine/format/Formatting.h"
#include "engine/record/EntryHeader.h"
#include "support/TestEnvironment.h"

namespace {

// Runs each test body once per locale. The current locale is global state, so the destructor puts
// the default back and later tests do not inherit the parameter.
class FormatRoundTrip : public testing::TestWithParam<FormatLocale> {
protected:
    FormatRoundTrip() { FormatLocale::SetCurrent(GetParam()); }
    ~FormatRoundTrip() override { FormatLocale::SetCurrent({}); }

    // Empty text counts as readable here because of allowEmpty. An unreadable text is reported
    // with its wording, but the value is still returned, so the caller's own comparison runs as
    // well.
    static ParsedValue Parse(EditValueKind kind, const QString& text)
    {
        const ParsedValue value = ParseDateTimeText(kind, text, {.allowEmpty = true}, CurrentParseContext());
        EXPECT_TRUE(value) << text.toStdString();
        return value;
    }
};

TEST_P(FormatRoundTrip, Dates)
{
    for (const DateStyle style : {DateStyle::Numeric, DateStyle::MonthName, DateStyle::WithWeekday}) {
        for (int days = 0; days < 366; ++days) {
            // 1928 is a leap year, so 366 days from January 1 take in February 29 and end on
            // December 31. The dates carry the minute of TestNow because the comparison covers the
            // whole PackedDateTime, not just the day.
            const PackedDateTime date = PackedDateTime(1928, 1, 1, TestNow.Minute()).AddDays(days);
            ASSERT_EQ(Parse(EditValueKind::Date, FormatDate(date, style)).date, date);
        }
        EXPECT_EQ(Parse(EditValueKind::Date, FormatDate({}, style)).result, ParseResult::Empty);
    }
}

TEST_P(FormatRoundTrip, DatesWithoutAYearFromThisWeekOn)
{
    // Without a year a day reads as the next such day, or as one earlier in the current week.
    const PackedDateTime weekStart = TestNow.StartOfWeek(Weekday::Sunday);
    // The range has to stay shorter than a year: from day 365 on, a month and day would repeat one
    // from the start of the range and could not be told apart from it.
    for (int days = 0; days < 350; ++days) {
        const PackedDateTime date = weekStart.AddDays(days);
        ASSERT_EQ(Parse(EditValueKind::Date, FormatDate(date, DateStyle::WeekdayNoYear)).date, date);
    }
}

TEST_P(FormatRoundTrip, Times)
{
    // The upper bound is included on purpose: minute 1440, the end of the day, must not read back
    // as minute 0.
    for (int minute = 0; minute <= MinutesPerDay; ++minute) {
        const ParsedValue value = Parse(EditValueKind::Time, FormatTimeOfDay(minute));
        ASSERT_EQ(value.result, ParseResult::TimeOfDay) << minute;
        ASSERT_EQ(value.number, minute);
    }
    EXPECT_EQ(Parse(EditValueKind::Time, FormatTimeOfDay(NoTime)).result, ParseResult::Empty);
}

TEST_P(FormatRoundTrip, LengthsAndMoney)
{
    // Durations read back in tenths of a minute, so 90 minutes must give 900.
    for (const int minutes : {0, 1, 12, 59, 60, 61, 90, 720, 1440, 59'999})
        EXPECT_EQ(Parse(EditValueKind::Duration, FormatDuration(minutes)).interval.amount, minutes * TenthsPerMinute);
    for (const int tenths : {0, 1, 125, 599, 600, 605, 9999, 10'001, 599'990, 1'440'000})
        EXPECT_EQ(Parse(EditValueKind::Duration, FormatFixedPoint(tenths)).interval.amount, tenths);
    // Amounts are formatted from hundredths but parsed to thousandths, so 1250 must read back as
    // 12500.
    for (const qint64 hundredths : {0, 5, 1250, 123'456'789})
        EXPECT_EQ(Parse(EditValueKind::Amount, FormatMoney(hundredths)).number, hundredths * 10);
}

TEST_P(FormatRoundTrip, NoticesAndPriorities)
{
    const std::pair<DateUnit, IntervalUnit> units[] = {{DateUnit::Day, IntervalUnit::Day},
                                                       {DateUnit::Week, IntervalUnit::Week},
                                                       {DateUnit::Month, IntervalUnit::Month},
                                                       {DateUnit::Year, IntervalUnit::Year}};
    for (const auto& [unit, read] : units) {
        // 999 is the largest count tried because the parser refuses a calendar interval of 1000
        // days.
        for (const int count : {1, 2, 999}) {
            const IntervalValue expected{.unit = read, .amount = count};
            EXPECT_EQ(Parse(EditValueKind::CalendarInterval, FormatNotice({count, unit})).interval, expected);
        }
    }
    EXPECT_EQ(Parse(EditValueKind::CalendarInterval, FormatNotice({})).interval, IntervalValue{});

    for (int priority = EntryHeader::HighPriority; priority <= EntryHeader::LowPriority; ++priority)
        EXPECT_EQ(ParsePriorityText(FormatEntryField(priority)), priority);
    EXPECT_EQ(ParsePriorityText(FormatEntryField(EntryHeader::NoPriority)), EntryHeader::NoPriority);
}

// The test names come from monthFirst alone. The set called American still has the euro sign and a
// comma, so month-first dates are tested together with a money format that differs from the
// default.
INSTANTIATE_TEST_SUITE_P(Locales, FormatRoundTrip,
                         testing::Values(FormatLocale{}, FormatLocale{true, false, {"€", u',', true}}),
                         [](const auto& info) { return info.param.monthFirst ? "American" : "European"; });

} // namespace
