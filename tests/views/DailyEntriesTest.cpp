#include "views/daily/DailyEntries.h"

#include "engine/query/KVViewQuery.h"
#include "engine/query/OXEntryCollector.h"
#include "support/TestDatabase.h"
#include "ui/KVPreferences.h"
#include "viewkit/render/OXEntryLoc.h"
#include "views/planner/DaySlices.h"
#include "views/planner/TimeColumn.h"

namespace {

TEST(DaySlices, AnItemMakesEverySliceBusyThatItTouches)
{
    struct Case {
        int begin;
        int minutes;
        std::vector<int> busy;
    };
    const Case cases[] = {
        {550, 40, {540, 570}}, {540, 30, {540}}, {540, 0, {540}}, {1380, 600, {1380, 1410}}, {NoTime, 0, {}}};

    TestDatabase database;
    const KVViewQuery query(database);
    const OXEntryCollector collector(CollectorKind::Schedule, query);
    PackedDateTime day = TestNow;
    for (const Case& one : cases) {
        day = day.AddDays(1);
        AddSchedule(database, "Item", day.WithMinute(one.begin), one.minutes);
        const DaySlices slices(collector, day, 30);
        std::vector<int> busy;
        for (int minute = 0; minute <= MinutesPerDay; minute += 30) {
            if (slices.IsBusy(minute))
                busy.push_back(minute);
        }
        EXPECT_EQ(busy, one.busy) << one.begin;
    }
}

TEST(TimeColumn, EachHourIsLabelledOnItsFirstLineInSight)
{
    using Mark = TimeColumn::HourMark;
    struct Case {
        std::vector<int> minutes;
        std::vector<Mark> marks;
    };
    const Case cases[] = {
        // An item that takes the place of the hour's first slice is labelled, at the top too.
        {{550, 570, 600, 630, 720, 750, 1440}, {{0, "9", "am"}, {2, "10", "am"}, {4, "12", "pm"}, {6, "24", "M"}}},
        // A line within its hour is not.
        {{570, 600}, {{1, "10", "am"}}},
        {{0, 30, 60}, {{0, "12", "am"}, {2, "1", "am"}}},
    };
    ASSERT_FALSE(Preferences().Get24HourClock());
    for (const Case& one : cases) {
        std::vector<OXEntryLoc> lines(one.minutes.size() + 1);
        for (int index = 0; index < std::ssize(one.minutes); ++index)
            lines[index].key = OXKey::Before(TestNow.WithMinute(one.minutes[index]));
        EXPECT_EQ(TimeColumn::HourMarks(lines, 30), one.marks) << one.minutes.front();
    }
}

TEST(DailyEntries, ADroppedAppointmentEndsByMidnight)
{
    TestDatabase database;
    const EntryId id = AddSchedule(database, "Workshop", TestNow, 180);
    const DailySpot late{DailyPane::Schedule, TestNow.WithMinute(23 * MinutesPerHour), 30};
    ASSERT_OK(DropOnDaily(database, {.id = id, .type = EntryType::Schedule}, late));
    EXPECT_EQ(ReadEntry(database, id).Record().duration.Minutes(), 60);
}

TEST(DailyEntries, WhatAPaneDoesNotTakeStaysAsItWas)
{
    const std::pair<EntryType, DailyPane> cases[] = {{EntryType::Schedule, DailyPane::ToDo},
                                                     {EntryType::Schedule, DailyPane::WorkRecord},
                                                     {EntryType::PhoneCall, DailyPane::WorkRecord},
                                                     {EntryType::PhoneCall, DailyPane::Upcoming},
                                                     {EntryType::Expense, DailyPane::Schedule}};
    TestDatabase database;
    const PackedDateTime elsewhere = TestNow.AddDays(5);
    for (const auto& [type, pane] : cases) {
        const EntryId id = AddEntry(database, type, "Kept", [&](EntryRecord& record) { record.entryDate = elsewhere; });
        const DailySpot spot{pane, TestNow, 30};
        EXPECT_EQ(DropOnDaily(database, {.id = id, .type = type}, spot), Result::Cancelled) << static_cast<int>(pane);
        EXPECT_EQ(ReadEntry(database, id).Record().entryDate, elsewhere);
        EXPECT_EQ(database.LinkedEntries(id).size(), 0u);
    }
}

TEST(DailyEntries, AMessageGivesAnEntryForThePaneThatItIsDroppedOn)
{
    const std::pair<DailyPane, CollectorKind> cases[] = {{DailyPane::Schedule, CollectorKind::TimedSchedule},
                                                         {DailyPane::ToDo, CollectorKind::ToDo},
                                                         {DailyPane::Upcoming, CollectorKind::Upcoming},
                                                         {DailyPane::WorkRecord, CollectorKind::WorkRecord}};
    TestDatabase database(DatabaseKind::Network);
    const EntryId id = AddEntry(database, EntryType::Message, "Please call",
                                [](EntryRecord& record) { record.recipients.SetUser(SupervisorUser); });
    const KVViewQuery query(database);
    for (const auto& [pane, kind] : cases) {
        ASSERT_OK(DropOnDaily(database, {.id = id, .type = EntryType::Message}, {pane, TestNow, 30}));
        OXEntryCollector list(kind, query);
        list.SetDate(TestNow);
        EXPECT_EQ(list.Count(), 1) << static_cast<int>(pane);
    }
}

} // namespace
