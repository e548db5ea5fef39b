/*
 * Checks the packed dates against Qt's calendar, their arithmetic at the edges of the range, and
 * the test of whether a day lies in the current week.
 */
#include "os/Clock.h"
#include "support/TestEnvironment.h"

TEST(PackedDateTime, EveryCoveredDayAgreesWithTheCalendarAndSortsInOrder)
{
    PackedDateTime previous;
    for (QDate day(FirstYear, 1, 1); day.year() <= LastYear; day = day.addDays(1)) {
        const PackedDateTime date = PackedDateTime::FromQDate(day);
        ASSERT_TRUE(date.IsValid());
        ASSERT_EQ(PackedDateTime::FromSerialDay(date.SerialDay()), date);
        ASSERT_EQ(date.SerialDay(), day.toJulianDay());
        ASSERT_EQ(DateWeekday(date, Weekday::Monday), day.dayOfWeek() - 1);
        // A default date sorts before the first day, so the comparison also holds in the first
        // round.
        ASSERT_LT(previous.EndOfDay(), date);
        previous = date;
    }
}

TEST(PackedDateTime, AddingClampsTheDayKeepsTheMinuteAndRefusesToLeaveTheRange)
{
    const struct {
        PackedDateTime from;
        qint64 count;
        DateUnit unit;
        std::optional<PackedDateTime> expected;
    } cases[] = {
        {{2024, 1, 31, 90}, 1, DateUnit::Month, {{2024, 2, 29, 90}}},
        {{2024, 2, 29}, 1, DateUnit::Year, {{2025, 2, 28}}},
        {{2024, 1, 15}, -13, DateUnit::Month, {{2022, 12, 15}}},
        {{1899, 12, 28, NoTime}, 9, DateUnit::Week, {{1900, 3, 1, NoTime}}},
        {{2099, 12, 31}, 1, DateUnit::Day, {}},
        {{1753, 1, 1}, -1, DateUnit::Month, {}},
        {{2024, 1, 1}, qint64(1) << 62, DateUnit::Year, {}},
        {{}, 1, DateUnit::Day, {}},
    };
    for (const auto& [from, count, unit, expected] : cases)
        EXPECT_EQ(DateAdd(from, count, unit), expected);
    // Unlike DateAdd, which gives no value, AddDays stops at the last day of the range and keeps
    // the minute.
    EXPECT_EQ(PackedDateTime(2099, 12, 1, 5).AddDays(100), PackedDateTime(2099, 12, 31, 5));
}

TEST(Clock, TheCurrentWeekFollowsTheClockAndTheFirstDayOfTheWeek)
{
    // With Monday first, this Sunday ends the week that began on 9 March; with Sunday first, it
    // begins the next one. Four days later the clock has reached that week.
    const PackedDateTime nextSunday(2026, 3, 15);
    EXPECT_TRUE(DateCheck(nextSunday, Weekday::Monday));
    EXPECT_FALSE(DateCheck(nextSunday, Weekday::Sunday));
    Clock::Advance(std::chrono::days(4));
    EXPECT_TRUE(DateCheck(nextSunday, Weekday::Sunday));
}
