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

/// Where a view opens its list: the list of everything at its newest entry, the timeline at today, the others at the
/// top. Some lists no view opens: reports print them whole, the caller lookup walks them, and the daily planner's
/// pane shows them a day at a time; for those the count is the whole reading (`list.KIND.whole_count`).
enum class Opening { AtTop, AtNewest, AtToday, ReadWhole };

struct ListUnderTest {
    const char* name;
    CollectorKind kind;
    /// Messages are only sent in a network database.
    DatabaseKind database = DatabaseKind::SingleUser;
    Opening opening = Opening::AtTop;
    Grouping grouping = Grouping::None;
    /// Set apart from the list's own figures by this, as "grouped".
    const char* variant = nullptr;
};

// Every list that a pane or a report shows whole. The day panes are measured as planners.
constexpr ListUnderTest Lists[] = {
    {"global", CollectorKind::AllByModification, DatabaseKind::SingleUser, Opening::AtNewest},
    {"timeline", CollectorKind::Dated, DatabaseKind::SingleUser, Opening::AtToday},
    {"schedule", CollectorKind::Schedule, DatabaseKind::SingleUser, Opening::ReadWhole},
    {"work_record", CollectorKind::WorkRecord, DatabaseKind::SingleUser, Opening::ReadWhole},
    {"tasks_and_calls", CollectorKind::TasksAndCalls, DatabaseKind::SingleUser, Opening::ReadWhole},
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
    {"home_zips", CollectorKind::AddressesByHomeZip, DatabaseKind::SingleUser, Opening::ReadWhole},
    {"phones", CollectorKind::AddressesByPhone, DatabaseKind::SingleUser, Opening::ReadWhole},
    {"extensions", CollectorKind::AddressesByExtension, DatabaseKind::SingleUser, Opening::ReadWhole},
    {"in_basket", CollectorKind::IncomingMessages, DatabaseKind::Network},
    {"message_history", CollectorKind::MessageHistory, DatabaseKind::Network},
    {"out_basket", CollectorKind::OutgoingMessages, DatabaseKind::Network},
};

// The list of everything once more, as the sample's users see it in groups and on a network.
constexpr ListUnderTest GlobalVariants[] = {
    {"global", CollectorKind::AllByModification, DatabaseKind::SingleUser, Opening::AtNewest, Grouping::ByCategory,
     "grouped"},
    {"global", CollectorKind::AllByModification, DatabaseKind::Network, Opening::AtNewest, Grouping::None, "network"},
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

OXKey OpeningKey(Opening opening)
{
    switch (opening) {
    case Opening::AtNewest:
        return OXKey::Highest();
    case Opening::AtToday:
        return OXKey::StartOfDay(DateToday());
    case Opening::AtTop:
    case Opening::ReadWhole:
        break;
    }
    return OXKey::Lowest();
}

Direction OpeningDirection(Opening opening)
{
    return opening == Opening::AtNewest ? Direction::Backward : Direction::Forward;
}

/// With the first reading of the file, as when the program starts with this list: its open is inside the clock, and a
/// network file's with its manager's login, which the user waits for as much as for the list.
double FirstCount(const ListUnderTest& list)
{
    SamplePath(LargeSample, list.database);
    return CpuMilliseconds([&] {
        const auto database = OpenSample(LargeSample, list.database);
        const KVViewQuery query(*database);
        OXEntryCollector collector(list.kind, query);
        collector.SetGrouping(list.grouping);
        Require(collector.IndexOfKey(OXKey::Highest()) == collector.Count() && collector.Count() > 0, "counting");
    });
}

/// With the first reading of the file, the rows of the screen where a pane opens the list, with their entries. A
/// grouped list is read in the same direction, as a pane reads it, so that its groups come in the order of their names.
double FirstScreen(const ListUnderTest& list)
{
    SamplePath(LargeSample, list.database);
    return CpuMilliseconds([&] {
        const auto database = OpenSample(LargeSample, list.database);
        const KVViewQuery query(*database);
        OXEntryCollector collector(list.kind, query);
        collector.SetGrouping(list.grouping, OpeningDirection(list.opening));
        const auto held = collector.Open();
        const ReadPass reading(*database);
        OXEntry entry(*database);
        const std::vector<OXKey> rows =
            collector.Rows(OpeningKey(list.opening), RowsOnScreen, OpeningDirection(list.opening));
        Require(!rows.empty(), "reading a screen");
        for (const OXKey& row : rows)
            Require(entry.ReadById(row.id));
    });
}

/// Whether the list shows its first screen before it is counted: then the count is no longer on the way to that
/// screen, which is measured apart.
bool ShowsItsFirstScreenFirst(const ListUnderTest& list)
{
    const auto database = OpenSample(LargeSample, list.database);
    const KVViewQuery query(*database);
    OXEntryCollector collector(list.kind, query);
    collector.SetGrouping(list.grouping, OpeningDirection(list.opening));
    const auto held = collector.Open();
    collector.Rows(OpeningKey(list.opening), RowsOnScreen, OpeningDirection(list.opening));
    return !collector.IsCounted();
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
            const auto held = collector.Open();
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

QString FigureName(const ListUnderTest& list, const char* figure)
{
    QString name = QString("list.%1.%2").arg(list.name, figure);
    if (list.variant)
        name += QString(".%1").arg(list.variant);
    return name;
}

/// A list's count at its first reading, and where the first screen comes before the count, that screen too.
void MeasureFirstCount(const ListUnderTest& list)
{
    if (list.opening == Opening::ReadWhole) {
        Report(FigureName(list, "whole_count"), FirstCount(list), "ms");
        return;
    }
    Report(FigureName(list, "first_count"), FirstCount(list), "ms");
    if (ShowsItsFirstScreenFirst(list))
        Report(FigureName(list, "first_screen"), FirstScreen(list), "ms");
}

void MeasureGlobalVariants()
{
    for (const ListUnderTest& list : GlobalVariants)
        MeasureFirstCount(list);
}

void MeasureLists()
{
    for (const ListUnderTest& list : Lists) {
        MeasureFirstCount(list);
        Report(QString("list.%1.screen").arg(list.name), SlowestScreen(list.kind, list.database), "ms");
    }
    MeasureGlobalVariants();
}

/// At scale the counts and first screens alone: a later screen costs what it shows.
void MeasureFirstCounts()
{
    for (const ListUnderTest& list : Lists)
        MeasureFirstCount(list);
    MeasureGlobalVariants();
}

const Benchmark planners("planners", MeasurePlanners, MeasurePlanners);
const Benchmark lists("lists", MeasureLists, MeasureFirstCounts);

} // namespace
