// How quickly the TeamBoard steps through the days of twenty people, repaint included.
#include "engine/OXEntry.h"
#include "engine/sql/Transaction.h"
#include "engine/whocat/KVWhoCatMgr.h"
#include "harness/Bench.h"
#include "os/Clock.h"
#include "shell/Shell.h"
#include "views/teamboard/OXOTWeekPane.h"
#include "views/teamboard/OXOpentimeView.h"

#include <QApplication>

namespace {

constexpr int Runs = 11;
constexpr int Attendees = 20;
constexpr int ItemsPerDay = 3;
// Eleven month steps from today reach some 335 days ahead, so 400 booked days leave bookings at
// the grid's start after every step. More runs need more booked days.
constexpr int BookedDays = 400;
constexpr int FirstHour = 8;
constexpr int BusinessHours = 9;

/// The sample's few people would leave most columns empty, so each of these gets a full diary on top of it.
void BookAttendee(OXDatabase& database, const OXWhoCatItem& attendee)
{
    for (int item = 0; item < BookedDays * ItemsPerDay; ++item) {
        // The three items of a day start two hours apart, wrapping around the nine business hours,
        // so at an hour each they never overlap: on the first day slot 5 gets the offsets 5, 7 and
        // 0, which are 13, 15 and 8 o'clock.
        const int hour = FirstHour + (attendee.slot + 2 * item) % BusinessHours;
        OXEntry entry(database);
        entry.InitNew(EntryType::Schedule);
        entry.Record().entryDate = DateToday().AddDays(item / ItemsPerDay).WithMinute(hour * MinutesPerHour);
        entry.Record().duration = DurationWord::OfMinutes(MinutesPerHour);
        entry.Record().assignees = attendee.AsSet();
        Require(entry.WriteImported());
    }
}

WhoCatBitSet AddAttendees(OXDatabase& database)
{
    WhoCatBitSet attendees;
    // All 24,000 bookings, 1,200 for each of twenty people, go into one transaction and are stored
    // together by its commit.
    Transaction transaction(database.Sql());
    for (int number = 1; number <= Attendees; ++number) {
        const auto attendee = database.WhoCat().AddItem({.kind = {}, .name = QString("Attendee %1").arg(number)});
        Require(attendee.Status());
        BookAttendee(database, *attendee);
        attendees |= attendee->AsSet();
    }
    Require(transaction.Commit());
    return attendees;
}

void MeasureTeamBoard()
{
    const auto database = OpenSampleCopy(LargeSample);
    const WhoCatBitSet attendees = AddAttendees(*database);
    Shell shell;
    shell.SetDatabase(database.get());
    OXOpentimeView view;
    view.Query().Search().assignees = {attendees};
    view.ShowSearchResult();
    view.show();
    view.resize(ScreenSize);
    QApplication::processEvents();
    Report("teamboard.days_in_sight", view.WeekPane().BoxCount(), "days");

    const auto measure = [&](const QString& name, const std::function<void()>& step) {
        const auto stepAndPaint = [&] {
            const PackedDateTime before = view.GridStart();
            step();
            // repaint() paints before it returns, where update() would only post the painting, so
            // the painting counts in the step's time.
            view.repaint();
            // A step that leaves the grid where it was, or lands on a day without bookings, fails
            // here instead of passing for a fast one.
            Require(view.GridStart() > before && view.Schedule().UsedTime(view.GridStart()).any(), "stepping");
        };
        // The steps before have moved the grid on, so each figure starts again from today, where
        // the bookings begin.
        view.ShowDate(DateToday());
        Report("teamboard." + name, CpuMilliseconds(stepAndPaint, Runs), "ms");
    };
    measure("day_step", [&] { view.WeekPane().ScrollColumns(ScrollStep::LineDown); });
    measure("week_step", [&] { view.RunViewCommand(Command::WeekForward); });
    measure("month_step", [&] { view.RunViewCommand(Command::MonthForward); });
}

const Benchmark registration("teamboard", MeasureTeamBoard);

} // namespace
