/*
 * Feeds typed texts to the date and time parser and checks both the kind of result and its value.
 * What a text means depends on the kind of field, on the options and on a context holding the
 * current time and the user's habits, so the tests pass a fixed context instead of using the
 * clock. Tables of readable texts are matched by a table of texts that must be refused. The units
 * differ by kind: times are in minutes, durations in tenths of a minute and amounts in
 * thousandths.
 */
#include "controls/parser/ValueParser.h"

#include <gtest/gtest.h>

namespace {

using enum EditValueKind;
using enum IntervalUnit;

// May 15, 1996 was a Wednesday, and 600 is 10:00. The expected days below are counted from it.
const ParseContext Wednesday{.now = {1996, 5, 15, 600}};

ParsedValue Parse(EditValueKind kind, const char* text, const ParseOptions& options = {},
                  const ParseContext& context = Wednesday)
{
    return ParseDateTimeText(kind, text, options, context);
}

TEST(ValueParser, ReadsDates)
{
    // A bare weekday is the next one after today, so "wed" on a Wednesday is a week ahead, while
    // "this mon" may go back within the week. A weekday before a full date is not checked: March
    // 15, 1997 was a Saturday. Two-digit years turn over between 46, read as 2046, and 47, read as
    // 1947. Without a year, 5/12 is the Sunday that began this week and stays in 1996, but 5/11
    // lies before it and moves to 1997.
    const std::pair<const char*, QDate> cases[] = {
        {"next fri", {1996, 5, 24}},    {"fri", {1996, 5, 17}},       {"this mon", {1996, 5, 13}},
        {"last fri", {1996, 5, 10}},    {"wed", {1996, 5, 22}},       {"this", {1996, 5, 16}},
        {"tom", {1996, 5, 16}},         {"yes", {1996, 5, 14}},       {" today ", {1996, 5, 15}},
        {"Mon 3/15/97", {1997, 3, 15}}, {"15 Mar 96", {1996, 3, 15}}, {"march 15, 1996", {1996, 3, 15}},
        {"3-15-1996", {1996, 3, 15}},   {"12/25/05", {2005, 12, 25}}, {"1/1/46", {2046, 1, 1}},
        {"1/1/47", {1947, 1, 1}},       {"2 w", {1996, 5, 29}},       {"1 m", {1996, 6, 15}},
        {"3 dec", {1996, 12, 3}},       {"5/12", {1996, 5, 12}},      {"5/11", {1997, 5, 11}},
    };
    for (const auto& [text, expected] : cases) {
        const ParsedValue value = Parse(Date, text);
        EXPECT_EQ(value.result, ParseResult::Date) << text;
        EXPECT_EQ(value.date.ToQDate(), expected) << text;
    }

    // "Next" names a day of the following week, whatever the day of the week today.
    const ParseContext monday{.now = {1996, 5, 13}};
    EXPECT_EQ(Parse(Date, "next fri", {}, monday).date.ToQDate(), QDate(1996, 5, 24));
    EXPECT_EQ(Parse(Date, "fri", {}, monday).date.ToQDate(), QDate(1996, 5, 17));
}

TEST(ValueParser, DatesFollowTheUsersHabits)
{
    // January 2, 1997 was a Thursday, so a week from Monday runs from December 30 to January 5.
    // That is why "this sun" lies ahead and "30.12." falls in 1996, while "29.12." is already
    // outside the week and means the coming December.
    const ParseContext european{.now = {1997, 1, 2}, .firstDayOfWeek = Weekday::Monday, .monthFirst = false};
    EXPECT_EQ(Parse(Date, "3.4.97", {}, european).date, PackedDateTime(1997, 4, 3));
    EXPECT_EQ(Parse(Date, "this sun", {}, european).date, PackedDateTime(1997, 1, 5));
    EXPECT_EQ(Parse(Date, "30.12.", {}, european).date, PackedDateTime(1996, 12, 30));
    EXPECT_EQ(Parse(Date, "29.12.", {}, european).date, PackedDateTime(1997, 12, 29));
}

TEST(ValueParser, SignedAmountMovesTheFieldsOwnDateWithinRange)
{
    // With a sign the amount counts from baseDate, not from today, and the result is an Interval
    // that also carries the date reached: January 20 less 14 days is January 6.
    const ParsedValue moved = Parse(Date, "- 2 w", {.baseDate = {2001, 1, 20}});
    EXPECT_EQ(moved.result, ParseResult::Interval);
    EXPECT_EQ(moved.date, PackedDateTime(2001, 1, 6));
    // Two months on from December 2099 is February 2100, which is past the dates accepted.
    EXPECT_FALSE(Parse(Date, "+2 m", {.baseDate = {2099, 12, 1}}));
}

TEST(ValueParser, ReadsTimes)
{
    // Digits alone split into hours and minutes, so "930" is 9 * 60 + 30 = 570. Without am or pm,
    // "130" is taken as the afternoon, 810. "12 am" starts the day at 0 but "12 mid" ends it at
    // 1440, and seconds are dropped.
    const std::pair<const char*, int> cases[] = {
        {"930", 570},     {"130", 810},    {"0", 0},        {"12", 720},         {"12 am", 0},
        {"12 mid", 1440}, {"12 n", 720},   {"noon", 720},   {"now", 600},        {"10:30p", 1350},
        {"930p", 1290},   {"24:00", 1440}, {"1:15 am", 75}, {"9:30 p.m.", 1290}, {"9:30:15 pm", 1290},
    };
    for (const auto& [text, expected] : cases) {
        const ParsedValue value = Parse(Time, text);
        EXPECT_EQ(value.result, ParseResult::TimeOfDay) << text;
        EXPECT_EQ(value.number, expected) << text;
    }
    // With a 24-hour clock there is no afternoon to assume, so the same text means 1:30 at night.
    EXPECT_EQ(Parse(Time, "130", {}, {.clock24Hours = true}).number, 90);
}

TEST(ValueParser, ReadsIntervals)
{
    // The amount carries the sign as well, so "-1:30 h" is Minus and -90. The long fraction has
    // more digits than a 32-bit number can hold, yet half a week must come out exactly: 5040
    // minutes, or 50400 tenths. The letter m means months in a calendar interval.
    const std::tuple<EditValueKind, const char*, IntervalValue> cases[] = {
        {Time, "30 min", {Minute, IntervalSign::None, 30}},
        {Time, "+1.5 h", {Minute, IntervalSign::Plus, 90}},
        {Time, "-1:30 h", {Minute, IntervalSign::Minus, -90}},
        {Duration, "1:30", {TenthOfMinute, IntervalSign::None, 900}},
        {Duration, "1.25 h", {TenthOfMinute, IntervalSign::None, 750}},
        {Duration, ".5 h", {TenthOfMinute, IntervalSign::None, 300}},
        {Duration, "5 mid", {TenthOfMinute, IntervalSign::None, 50}},
        {Duration, ".50000000000 w", {TenthOfMinute, IntervalSign::None, 50400}},
        {CalendarInterval, "999 d", {Day, IntervalSign::None, 999}},
        {CalendarInterval, "3m", {Month, IntervalSign::None, 3}},
        {CalendarInterval, "0", {}},
        {ClockInterval, "5 min", {Minute, IntervalSign::None, 5}},
        {ClockInterval, "None", {}},
    };
    for (const auto& [kind, text, expected] : cases) {
        const ParsedValue value = Parse(kind, text);
        EXPECT_EQ(value.result, ParseResult::Interval) << text;
        EXPECT_EQ(value.interval, expected) << text;
    }
}

TEST(ValueParser, ReadsNumbers)
{
    EXPECT_EQ(Parse(Amount, "$12.5").number, 12500);
    EXPECT_EQ(Parse(Amount, "12.5$").number, 12500);
    // Digits after the third decimal are cut off, not rounded.
    EXPECT_EQ(Parse(Amount, "12.3456").number, 12345);
    // The result needs more than 32 bits.
    EXPECT_EQ(Parse(Amount, "5000000.01").number, 5'000'000'010);
    // An empty amount is an Amount even without allowEmpty, unlike an empty date, which is
    // refused.
    EXPECT_EQ(Parse(Amount, "").result, ParseResult::Amount);
    EXPECT_EQ(Parse(Amount, "1,5kr", {}, {.currencySymbol = "kr", .decimalSeparator = ","}).number, 1500);
    EXPECT_EQ(Parse(Integer, "42").number, 42);
    EXPECT_EQ(Parse(Integer, "Last", {.lastValue = 32}).number, 32);
}

TEST(ValueParser, KnowsWhenNothingWasEntered)
{
    // With allowEmpty, a word for nothing or a zero duration yields Empty instead of a value.
    const std::pair<EditValueKind, const char*> cases[] = {{Integer, "auto"}, {Amount, "None"}, {Date, ""},
                                                           {Date, "no"},      {Time, "No"},     {Duration, "0"}};
    for (const auto& [kind, text] : cases)
        EXPECT_EQ(Parse(kind, text, {.allowEmpty = true}).result, ParseResult::Empty) << text;
}

TEST(ValueParser, RejectsWhatItCannotRead)
{
    // These run with default options, so an empty date is refused and "Last" has no value to stand
    // for. Others sit just past a limit: 24:01, 1000 days where 999 is accepted, or an amount of
    // 30000000 where 5000000.01 still fits. The long digit strings must be refused and not wrap
    // round to some valid number.
    const std::pair<EditValueKind, std::vector<const char*>> cases[] = {
        {Date, {"", "+5", "2/30/96", "1/1/1700", "1/1/6092", "1996-12-25", "3:15", "next", "to", "5/33", "0/1"}},
        {Time, {"9:75", "24:01", "9 30", "2 d", "+9", "11 noon", "9/30", "99999999999", "930 15", "+"}},
        {Duration, {"12 mid", "45", "1 h 30 m", "1:60", "1000 m", "2 mo", "1:30 m"}},
        {CalendarInterval, {"1000 d", "5 min", "5", "3 h"}},
        {ClockInterval, {"2 mo", "100 m", "1 d"}},
        {Amount, {"$ 12", "1,000", "-5", "1.2.3", "99999999999999", "30000000"}},
        {Integer, {"4x", "Last", "99999999999"}},
    };
    for (const auto& [kind, texts] : cases) {
        for (const char* text : texts)
            EXPECT_FALSE(Parse(kind, text)) << text;
    }
}

} // namespace
