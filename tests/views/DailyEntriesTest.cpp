/*
 * Checks parts of the daily view without opening one: which time slices an item makes busy, which
 * lines of the time column carry an hour, what is painted there, and what dropping an entry on a
 * pane does. The label tests build bare lines from minutes with LinesAt; the painting test also
 * gives them rectangles. The slice and drop tests use a fresh database each and compare what can
 * be read from it afterwards.
 */
#include "views/daily/DailyEntries.h"

#include "engine/query/KVViewQuery.h"
#include "engine/query/OXEntryCollector.h"
#include "os/ProfileFile.h"
#include "support/TestDatabase.h"
#include "ui/KVPreferences.h"
#include "viewkit/render/OXEntryLoc.h"
#include "views/planner/DaySlices.h"
#include "views/planner/TimeColumn.h"

#include <QImage>
#include <QPainter>

namespace {

TEST(DaySlices, AnItemMakesEverySliceBusyThatItTouches)
{
    struct Case {
        int begin;
        int minutes;
        std::vector<int> busy;
    };
    // The item at 550 lasts until 590 and so touches the slices at 540 and 570. One from 540 to
    // 570 does not touch the slice at 570, as its end is not included. An item of no length still
    // marks its own slice, one that runs past midnight marks only the slices up to it, and one
    // without a time marks none.
    const Case cases[] = {
        {550, 40, {540, 570}}, {540, 30, {540}}, {540, 0, {540}}, {1380, 600, {1380, 1410}}, {NoTime, 0, {}}};

    TestDatabase database;
    const KVViewQuery query(database);
    const OXEntryCollector collector(CollectorKind::Schedule, query);
    PackedDateTime day = TestNow;
    for (const Case& one : cases) {
        // Each case has a day to itself. The day after the item that runs past midnight must be
        // free, which the last case shows as well.
        day = day.AddDays(1);
        AddSchedule(database, "Item", day.WithMinute(one.begin), one.minutes);
        const DaySlices slices(collector, day, 30);
        std::vector<int> busy;
        // Includes the minute 1440, the end of the day, which is never expected to be busy.
        for (int minute = 0; minute <= MinutesPerDay; minute += 30) {
            if (slices.IsBusy(minute))
                busy.push_back(minute);
        }
        EXPECT_EQ(busy, one.busy) << one.begin;
    }
}

// Returns one line more than there are minutes. The last keeps its default key, so the labelling
// also has to cope with a line that was given no time.
std::vector<OXEntryLoc> LinesAt(const std::vector<int>& minutes)
{
    std::vector<OXEntryLoc> lines(minutes.size() + 1);
    for (int index = 0; index < std::ssize(minutes); ++index)
        lines[index].key = OXKey::Before(TestNow.WithMinute(minutes[index]));
    return lines;
}

TEST(TimeColumn, EachHourIsLabelledOnItsFirstLineInSight)
{
    using Mark = TimeColumn::HourMark;
    struct Case {
        std::vector<int> minutes;
        std::vector<Mark> marks;
    };
    // The number in a mark is the index of the line, not the hour: 600 stands third, so "10" is at
    // 2. The item at 550 lies in the slice from 540 to 570 and takes the label of 9, while 570
    // begins the second half of its hour and gets none.
    const Case cases[] = {
        // An item that takes the place of the hour's first slice is labelled, at the top too.
        {{550, 570, 600, 630, 720, 750, 1440}, {{0, "9", "am"}, {2, "10", "am"}, {4, "12", "pm"}, {6, "24", "M"}}},
        // A line within its hour is not.
        {{570, 600}, {{1, "10", "am"}}},
        {{0, 30, 60}, {{0, "12", "am"}, {2, "1", "am"}}},
    };
    // The expected labels are those of a 12-hour clock; with the other setting every case would
    // fail for no good reason.
    ASSERT_FALSE(Preferences().Get24HourClock());
    for (const Case& one : cases)
        EXPECT_EQ(TimeColumn::HourMarks(LinesAt(one.minutes), 30, 3), one.marks) << one.minutes.front();
}

TEST(TimeColumn, TheHalfOfTheDayIsLeftOutWhereTheNextHourWouldCoverIt)
{
    using Mark = TimeColumn::HourMark;
    const std::vector<OXEntryLoc> hours = LinesAt({720, 780});
    struct Case {
        int slice;
        int linesPerEntry;
        std::vector<Mark> marks;
    };
    // The half of the day needs a second text line within the hour. An hour has 60 / slice *
    // linesPerEntry of them: 1 in the first case, 2 in the others.
    const Case cases[] = {
        {60, 1, {{0, "12", ""}, {1, "1", ""}}},
        {60, 2, {{0, "12", "pm"}, {1, "1", "pm"}}},
        {30, 1, {{0, "12", "pm"}, {1, "1", "pm"}}},
    };
    for (const Case& one : cases)
        EXPECT_EQ(TimeColumn::HourMarks(hours, one.slice, one.linesPerEntry), one.marks) << one.slice;

    // The written setting counts only after the reload. With a 24-hour clock there is no half of
    // the day, however much room there is.
    ASSERT_OK(ProfileFile::System().WriteString("Intl", "iTime", "1"));
    ReloadPreferences();
    EXPECT_EQ(TimeColumn::HourMarks(hours, 30, 3), (std::vector<Mark>{{0, "12", ""}, {1, "13", ""}}));
}

/// Whether anything is drawn in the time column on the given text line of the first hour's line.
bool InkOnTextLine(int slice, int linesPerEntry, int textLine)
{
    const QFont font("Liberation Sans", 10);
    const int lineHeight = QFontMetrics(font).lineSpacing();
    const QRect rect(0, 0, TimeColumn::Width(font), 4 * lineHeight);
    std::vector<OXEntryLoc> lines = LinesAt({720, 750});
    // The entries begin where the time column ends; their tops and heights say where each hour
    // stands.
    lines[0].rect = {rect.width(), 0, 200, linesPerEntry * lineHeight};
    lines[1].rect = lines[0].rect.translated(0, lines[0].rect.height());

    QImage picture(rect.size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        // The painter must be finished before the pixels are read, hence the inner block.
        QPainter painter(&picture);
        TimeColumn(painter, rect, font).PaintHours(lines, slice, linesPerEntry, Qt::white);
    }
    // The text of a line starts below the rule at its top; the column's edge is at its right.
    const QRect band(0, textLine * lineHeight + 2, rect.width() - 2, lineHeight - 2);
    for (int y = band.top(); y <= band.bottom(); ++y) {
        for (int x = band.left(); x <= band.right(); ++x) {
            // Only pixels darker than middle grey count as ink.
            if (qGray(picture.pixel(x, y)) < 128)
                return true;
        }
    }
    return false;
}

TEST(TimeColumn, TheHalfOfTheDayStandsBelowTheHour)
{
    EXPECT_TRUE(InkOnTextLine(30, 3, 0));
    EXPECT_TRUE(InkOnTextLine(30, 3, 1)) << "no am or pm on the second line";
    // With one line to an entry it runs into the slice below, which has no label of its own.
    EXPECT_TRUE(InkOnTextLine(30, 1, 1));
    // Here one text line is the whole hour, so the half of the day is left out and nothing is
    // drawn below.
    EXPECT_FALSE(InkOnTextLine(60, 1, 1));
}

TEST(DailyEntries, ADroppedAppointmentEndsByMidnight)
{
    TestDatabase database;
    const EntryId id = AddSchedule(database, "Workshop", TestNow, 180);
    // From 23:00 only 60 minutes are left of the day, so the 180 of the workshop are cut to 60.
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
    // Five days away from the day of the spot, so a drop that was wrongly accepted would show in
    // the date.
    const PackedDateTime elsewhere = TestNow.AddDays(5);
    for (const auto& [type, pane] : cases) {
        const EntryId id = AddEntry(database, type, "Kept", [&](EntryRecord& record) { record.entryDate = elsewhere; });
        const DailySpot spot{pane, TestNow, 30};
        EXPECT_EQ(DropOnDaily(database, {.id = id, .type = type}, spot), Result::Cancelled) << static_cast<int>(pane);
        EXPECT_EQ(ReadEntry(database, id).Record().entryDate, elsewhere);
        // No entry may have been made from the refused one either.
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
        // The same message is dropped once on each pane and the new entries pile up in one
        // database. A count of 1 each time thus also shows that no entry turns up in the list of
        // another pane.
        EXPECT_EQ(list.Count(), 1) << static_cast<int>(pane);
    }
}

} // namespace
