// How quickly lists and planners get their rows.
#include "engine/OXEntry.h"
#include "engine/ReadPass.h"
#include "engine/query/KVViewQuery.h"
#include "engine/query/OXEntryCollector.h"
#include "harness/Bench.h"
#include "os/Clock.h"

namespace {

constexpr int RowsOnScreen = 40;
constexpr int Positions = 25;
constexpr int RunsAtEachPosition = 3;

struct ListUnderTest {
    const char* name;
    CollectorKind kind;
    /// Messages are only sent in a network database.
    DatabaseKind database = DatabaseKind::SingleUser;
};

// Every list that a pane or a report shows whole. The day panes are measured as planners.
constexpr ListUnderTest Lists[] = {
    {"global", CollectorKind::AllByModification},
    {"timeline", CollectorKind::Dated},
    {"schedule", CollectorKind::Schedule},
    {"work_record", CollectorKind::WorkRecord},
    {"tasks_and_calls", CollectorKind::TasksAndCalls},
    {"calls", CollectorKind::PhoneCalls},
    {"incoming_calls", CollectorKind::IncomingCalls},
    {"outgoing_calls", CollectorKind::OutgoingCalls},
    {"expenses", CollectorKind::Expenses},
    {"submitted_expenses", CollectorKind::SubmittedExpenses},
    {"unsubmitted_expenses", CollectorKind::UnsubmittedExpenses},
    {"tasks_by_date", CollectorKind::TasksByDate},
    {"tasks", CollectorKind::TasksByPriority},
    {"notes_by_follow_up", CollectorKind::NotesByFollowUp},
    {"addresses_by_follow_up", CollectorKind::AddressesByFollowUp},
    {"finished", CollectorKind::FinishedTasks},
    {"notes_by_position", CollectorKind::NotesByPosition},
    {"notes", CollectorKind::NotesByTitle},
    {"addresses", CollectorKind::AddressesByName},
    {"companies", CollectorKind::AddressesByCompany},
    {"work_zips", CollectorKind::AddressesByWorkZip},
    {"home_zips", CollectorKind::AddressesByHomeZip},
    {"phones", CollectorKind::AddressesByPhone},
    {"extensions", CollectorKind::AddressesByExtension},
    {"in_basket", CollectorKind::IncomingMessages, DatabaseKind::Network},
    {"message_history", CollectorKind::MessageHistory, DatabaseKind::Network},
    {"out_basket", CollectorKind::OutgoingMessages, DatabaseKind::Network},
};

/// The four panes of the daily planner, turning through the days around today.
double GatherDay(int entries)
{
    constexpr int Days = 29;
    const auto database = OpenSample(entries);
    const KVViewQuery query(*database);
    OXEntryCollector panes[] = {{CollectorKind::TimedSchedule, query},
                                {CollectorKind::ToDo, query},
                                {CollectorKind::Upcoming, query},
                                {CollectorKind::WorkRecord, query}};
    const auto turnPages = [&] {
        for (int offset = -Days / 2; offset <= Days / 2; ++offset) {
            for (OXEntryCollector& pane : panes) {
                pane.SetDate(DateToday().AddDays(offset));
                pane.AllRows();
            }
        }
    };
    return CpuMilliseconds(turnPages) / Days;
}

void MeasurePlanners()
{
    const double small = GatherDay(SmallSample);
    const double large = GatherDay(LargeSample);
    Report("gather.day", large, "ms");
    Report("gather.day.against_small", large / small, "x");

    const auto database = OpenSample(LargeSample);
    const KVViewQuery query(*database);
    PackedDateTime month = DateToday().StartOfMonth();
    const auto gatherNextMonth = [&] {
        month = month.AddMonths(1);
        OXEntryCollector collector(CollectorKind::Dated, query);
        collector.SetRange(month, month.EndOfMonth());
        Require(!collector.AllRows().empty(), "gathering a month");
    };
    Report("gather.month", CpuMilliseconds(gatherNextMonth), "ms");
}

/// With the first reading of the file, as when the program starts with this list.
double FirstCount(CollectorKind kind, DatabaseKind databaseKind, Grouping grouping = Grouping::None)
{
    SamplePath(LargeSample, databaseKind);
    return CpuMilliseconds([&] {
        const auto database = OpenSample(LargeSample, databaseKind);
        const KVViewQuery query(*database);
        OXEntryCollector collector(kind, query);
        collector.SetGrouping(grouping);
        Require(collector.IndexOfKey(OXKey::Highest()) == collector.Count() && collector.Count() > 0, "counting");
    });
}

/// With the first reading of the file, the rows of the screen where a pane opens the list, with their entries.
double FirstScreen(CollectorKind kind, const OXKey& start, Direction direction)
{
    SamplePath(LargeSample);
    return CpuMilliseconds([&] {
        const auto database = OpenSample(LargeSample);
        const KVViewQuery query(*database);
        const OXEntryCollector collector(kind, query);
        const auto pass = collector.Open();
        const ReadPass reading(*database);
        OXEntry entry(*database);
        const std::vector<OXKey> rows = collector.Rows(start, RowsOnScreen, direction);
        Require(std::ssize(rows) == RowsOnScreen, "reading a screen");
        for (const OXKey& row : rows)
            Require(entry.ReadById(row.id));
    });
}

/// The slowest of several positions from the top to the last screen, with the reading of each entry.
double SlowestScreen(CollectorKind kind, DatabaseKind databaseKind)
{
    const auto database = OpenSample(LargeSample, databaseKind);
    const KVViewQuery query(*database);
    const OXEntryCollector collector(kind, query);
    const int lastScreen = std::max(collector.Count() - RowsOnScreen, 0);
    OXEntry entry(*database);
    double slowest = 0;
    for (int position = 0; position <= Positions; ++position) {
        // As a pane fills itself: one pass of the collector, and one lock on the file for all the rows.
        const auto readScreen = [&] {
            const auto pass = collector.Open();
            const ReadPass reading(*database);
            const std::optional<OXKey> top = collector.KeyAtIndex(lastScreen * position / Positions);
            Require(top.has_value(), "finding the top row");
            for (const OXKey& row : collector.Rows(*top, RowsOnScreen))
                Require(entry.ReadById(row.id));
        };
        slowest = std::max(slowest, CpuMilliseconds(readScreen, RunsAtEachPosition));
    }
    return slowest;
}

void MeasureGlobalFirstCounts()
{
    constexpr CollectorKind Global = CollectorKind::AllByModification;
    Report("list.global.first_count.grouped", FirstCount(Global, DatabaseKind::SingleUser, Grouping::ByCategory), "ms");
    Report("list.global.first_count.network", FirstCount(Global, DatabaseKind::Network), "ms");
    // The list of everything opens at its newest entry, the timeline at today.
    Report("list.global.first_screen", FirstScreen(Global, OXKey::Highest(), Direction::Backward), "ms");
    Report("list.timeline.first_screen",
           FirstScreen(CollectorKind::Dated, OXKey::StartOfDay(DateToday()), Direction::Forward), "ms");
}

void MeasureLists()
{
    for (const auto& [name, kind, databaseKind] : Lists) {
        Report(QString("list.%1.first_count").arg(name), FirstCount(kind, databaseKind), "ms");
        Report(QString("list.%1.screen").arg(name), SlowestScreen(kind, databaseKind), "ms");
    }
    MeasureGlobalFirstCounts();
}

/// At scale the counts alone: a screen costs what it shows.
void MeasureFirstCounts()
{
    for (const auto& [name, kind, databaseKind] : Lists)
        Report(QString("list.%1.first_count").arg(name), FirstCount(kind, databaseKind), "ms");
    MeasureGlobalFirstCounts();
}

const Benchmark planners("planners", MeasurePlanners, MeasurePlanners);
const Benchmark lists("lists", MeasureLists, MeasureFirstCounts);

} // namespace
