/*
 * Checks the two parts that lay out a month: the grid that matches dates with boxes, and the lanes
 * that give bars and single entries their lines within a week. The grid is tried with many months
 * and weeks, going from a date to its box and back. The lanes are filled day by day, and each line
 * number depends on what was placed before.
 */
#include "views/monthly/MonthGrid.h"

#include "support/TestEnvironment.h"
#include "views/monthly/WeekLanes.h"

namespace {

using enum Weekday;

/// Fourteen years hold months of every length, beginning on every weekday.
std::vector<PackedDateTime> MonthsOfEveryShape()
{
    // The first and last months that a date can hold are tried too, where a step outside the range
    // would show.
    std::vector<PackedDateTime> months{PackedDateTime::Earliest(), PackedDateTime::Latest()};
    for (int month = 0; month < 14 * MonthsPerYear; ++month)
        months.push_back(TestNow.AddMonths(month));
    return months;
}

void ExpectWholeMonth(MonthGrid::Week week, PackedDateTime month)
{
    const MonthGrid grid(week, month);
    for (int number = 1; number <= month.EndOfMonth().Day(); ++number) {
        // A week of five columns has no box for some days. Those are first moved to a work day,
        // which must still lie in the same month.
        const PackedDateTime day = grid.ToWorkDayOfMonth(month.WithDay(number));
        const std::optional<int> cell = grid.CellOfDate(day);
        ASSERT_TRUE(cell) << day.ToQDate().toString().toStdString();
        ASSERT_EQ(day.Month(), month.Month());
        ASSERT_TRUE(IsSameDay(grid.DateOfCell(*cell), day));
        ASSERT_EQ(grid.WeekdayOfColumn(*cell % week.columns), day.DayOfWeek());
    }
}

TEST(MonthGridTest, EveryWorkDayOfTheMonthHasItsBox)
{
    for (const Weekday firstDay : {Sunday, Monday}) {
        for (const PackedDateTime month : MonthsOfEveryShape()) {
            ExpectWholeMonth({7, firstDay}, month);
            // Five days from Wednesday or Saturday run across the weekend, so the columns also
            // pass the start of the week.
            for (const Weekday firstWorkDay : {Sunday, Monday, Wednesday, Saturday})
                ExpectWholeMonth({5, firstDay, firstWorkDay}, month);
        }
    }
}

TEST(WeekLanesTest, ABarKeepsItsLineAndADayFromTheNextBar)
{
    WeekLanes lanes(2);
    EXPECT_EQ(lanes.PlaceEntry(), 0);
    EXPECT_EQ(lanes.PlaceBar(1, false, 2), 1);
    EXPECT_EQ(lanes.PlaceBar(2, true, 5), std::nullopt);

    lanes.NextDay();
    EXPECT_EQ(lanes.PlaceBar(2, false, 4), std::nullopt) << "It would begin in mid-air";
    EXPECT_EQ(lanes.PlaceEntry(), 0);
    EXPECT_EQ(lanes.PlaceEntry(), std::nullopt);
    EXPECT_EQ(lanes.PlaceBar(1, false, 1), 1);

    lanes.NextDay();
    EXPECT_EQ(lanes.PlaceEntry(), 0);
    EXPECT_EQ(lanes.PlaceBar(3, true, 2), std::nullopt);
    EXPECT_EQ(lanes.PlaceEntry(), 1);
}

TEST(WeekLanesTest, ATallBoxUsesAllItsLines)
{
    WeekLanes lanes(30);
    for (int line = 0; line < 30; ++line)
        EXPECT_EQ(lanes.PlaceBar(line + 1, true, 3), line);
}

} // namespace
