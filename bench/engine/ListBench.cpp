// How quickly lists and planners get their rows.
#include "engine/OXEntry.h"
#include "engine/query/KVViewQuery.h"
#include "engine/query/OXEntryCollector.h"
#include "harness/Bench.h"
#include "os/Clock.h"

namespace {

constexpr int RowsOnScreen = 40;
constexpr int Positions = 25;

constexpr std::pair<const char*, CollectorKind> Lists[] = {
    {"global", CollectorKind::AllByModification},
    {"timeline", CollectorKind::Dated},
    {"tasks", CollectorKind::TasksByPriority},
    {"finished", CollectorKind::FinishedTasks},
    {"notes", CollectorKind::NotesByTitle},
    {"addresses", CollectorKind::AddressesByName},
    {"companies", CollectorKind::AddressesByCompany},
    {"calls", CollectorKind::PhoneCalls},
    {"expenses", CollectorKind::Expenses},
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

/// The slowest of several positions, with the reading of each entry.
double SlowestScreen(CollectorKind kind)
{
    const auto database = OpenSample(LargeSample);
    const KVViewQuery query(*database);
    const OXEntryCollector collector(kind, query);
    const int count = collector.Count();
    OXEntry entry(*database);
    double slowest = 0;
    for (int position = 0; position < Positions; ++position) {
        const auto readScreen = [&] {
            for (const OXKey& row : collector.Rows(*collector.KeyAtIndex(count / Positions * position), RowsOnScreen))
                Require(entry.ReadById(row.id));
        };
        slowest = std::max(slowest, CpuMilliseconds(readScreen, 1));
    }
    return slowest;
}

void MeasureLists()
{
    for (const auto& [name, kind] : Lists) {
        Report(QString("list.%1.first_count").arg(name), FirstCount(kind, DatabaseKind::SingleUser), "ms");
        Report(QString("list.%1.screen").arg(name), SlowestScreen(kind), "ms");
    }
    constexpr CollectorKind Global = CollectorKind::AllByModification;
    Report("list.global.first_count.grouped", FirstCount(Global, DatabaseKind::SingleUser, Grouping::ByCategory), "ms");
    Report("list.global.first_count.network", FirstCount(Global, DatabaseKind::Network), "ms");
}

const Benchmark planners("planners", MeasurePlanners);
const Benchmark lists("lists", MeasureLists);

} // namespace
