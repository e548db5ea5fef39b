/*
 * Checks which entry a scan finds once it leaves the page shown, where the view type and the start
 * date fix the page and the direction gives the side to search. All cases share one database of
 * six meetings at noon, and the expected dates are written without that time.
 */
#include "viewkit/ViewDates.h"

#include "engine/query/KVViewQuery.h"
#include "support/TestDatabase.h"

namespace {

constexpr PackedDateTime March(int day)
{
    return {2026, 3, day};
}

TEST(ViewDatesTest, AScanFindsTheNearestEntryBeyondThePageShown)
{
    TestDatabase database;
    // The week of Wednesday the 11th runs from the 9th to the 15th.
    for (const PackedDateTime day : {March(8), March(9), March(11), March(15), March(16), PackedDateTime(2026, 6, 2)})
        AddSchedule(database, "Meeting", day.WithMinute(Noon));
    const KVViewQuery query(database);

    using enum ViewType;
    using enum Direction;
    // From the 11th, the day page finds the 15th, but the week page skips it as already shown and
    // finds the 16th. Going back from the 15th, the week page skips the 11th and the 9th and finds
    // the 8th.
    const struct {
        ViewType type;
        PackedDateTime from;
        Direction direction;
        std::optional<PackedDateTime> expected;
    } cases[] = {
        {DailyPlanner, March(11), Forward, March(15)},
        {DailyPlanner, March(11).EndOfDay(), Backward, March(9)},
        {WeeklyPlanner, March(11), Forward, March(16)},
        {WeeklyPlanner, March(15), Forward, March(16)},
        {WeeklyPlanner, March(15), Backward, March(8)},
        {MonthlyPlanner, March(1), Forward, PackedDateTime(2026, 6, 2)},
        {MonthlyPlanner, March(31), Backward, std::nullopt},
        {MonthlyPlanner, PackedDateTime::Latest(), Forward, std::nullopt},
    };
    // The label is the row's index, taken from its address, so the loop must bind by reference.
    for (const auto& each : cases)
        EXPECT_EQ(FindEntryDate(query, each.type, each.from, each.direction), each.expected) << &each - cases;
}

} // namespace
