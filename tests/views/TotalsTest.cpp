/*
 * Checks the totals at their edges: rounding, sums beyond 32 bits, counts beyond 16 bits and
 * entries hidden from the user, and then the list of kept hourly rates. Each totals test fills a
 * database, runs ComputeTotals on a query and reads either a figure or the status Overflow.
 */
#include "engine/query/KVViewQuery.h"
#include "support/TestDatabase.h"
#include "support/TestUsers.h"
#include "views/totals/HourlyRates.h"
#include "views/totals/TotalsRecord.h"

namespace {

// Amounts travel as 64-bit numbers, but a total may not exceed the largest signed 32-bit one.
constexpr qint64 LargestSum = std::numeric_limits<qint32>::max();

void AddExpense(OXDatabase& database, qint64 amount, int type = 2)
{
    AddEntry(database, EntryType::Expense, "Expense", [&](EntryRecord& record) {
        record.amount = amount;
        record.expenseType = type;
    });
}

TEST(TotalsTest, TimeIsValuedInWholeHundredths)
{
    TestDatabase db;
    AddSchedule(db, "Meeting", TestNow, 90);
    const KVViewQuery query(db);
    // 90 minutes at 100 give 150. At 1 they give 1.5, which is cut to 1, and at the largest rate
    // the value passes the limit.
    EXPECT_EQ(ComputeTotals(query, {.hourlyRate = 100})->TimeValue(), 150);
    EXPECT_EQ(ComputeTotals(query, {.hourlyRate = 1})->TimeValue(), 1);
    EXPECT_EQ(ComputeTotals(query, {.hourlyRate = LargestSum}).Status(), Result::Overflow);
}

TEST(TotalsTest, AnUnknownExpenseTypeCountsAndTooLargeASumIsRefused)
{
    TestDatabase db;
    AddExpense(db, LargestSum, 200);
    const KVViewQuery query(db);
    // Type 200 is not known, so its amount goes to the last place of the list.
    EXPECT_EQ(ComputeTotals(query, {})->expenseByType.back(), LargestSum);
    // This expense is of another type, so it is the sum over the types that passes the limit by 1.
    AddExpense(db, 1);
    EXPECT_EQ(ComputeTotals(query, {}).Status(), Result::Overflow);
}

TEST(TotalsTest, CountsGoBeyondSixteenBits)
{
    TestDatabase db;
    const PackedDateTime first(2030, 1, 1, Noon);
    for (int series = 0; series < 3; ++series)
        AddSeries(db, EntryType::Schedule, "Daily", {}, first);
    // A series without an end counts one entry a day up to NoEndDate, both ends included, hence
    // the + 1.
    EXPECT_EQ(ComputeTotals(KVViewQuery(db), {})->schedule.count, 3 * (DaysBetween(first, NoEndDate) + 1));
}

TEST(TotalsTest, WhatTheUserMayNotViewDoesNotCountEvenWhenSelected)
{
    TestDatabase db(DatabaseKind::Network);
    AddUser(db, "Robin");
    const EntryId secret = AddSchedule(db, "Secret", TestNow);
    EditEntry(db, secret, [](EntryRecord& record) { record.rights = {}; });

    TestDatabase robin(db.Path(), "Robin");
    KVViewQuery query(robin);
    // The hidden entry is named in the selection, yet only the 20 minutes of the user's own entry
    // count.
    query.SelectOnly({secret, AddSchedule(robin, "Own", TestNow, 20)});
    EXPECT_EQ(ComputeTotals(query, {})->TotalMinutes(), 20);
}

TEST(TotalsTest, TheLastFiveRatesAreKeptOnceEach)
{
    // The second 300 moves to the front instead of being listed twice. The 0 then pushes out the
    // oldest rate, 100, but is not listed itself.
    for (const qint64 rate : {100, 200, 300, 400, 500, 300, 0})
        ASSERT_OK(SaveHourlyRate(rate));
    EXPECT_THAT(LoadHourlyRates(), testing::ElementsAre(300, 500, 400, 200));
}

} // namespace
