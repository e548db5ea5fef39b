/*
 * Checks, for one list after another, which way of reading PlanList chooses. Each row of a table
 * gives a list, its grouping, range and selection, and stated facts about the file, together with
 * the plan expected from them. The test body turns the row into ListTerms, a ListPeriod and
 * FileFacts, calls PlanList once and compares the result field by field. The size of the file is
 * just a number in the facts, so a row of a million entries writes none.
 */
#include "engine/query/ListPlan.h"
#include "engine/query/ListReader.h"
#include "engine/query/QuerySchema.h"
#include "engine/record/OXEntrySet.h"
#include "support/TestDatabase.h"

#include <numeric>

namespace {

using enum CollectorKind;

/// One list, in one file, and how it is read.
struct PlanCase {
    const char* what;
    CollectorKind kind;
    // A group order can change the shape: the list by modification is expected as Ids without one
    // and as Keys by category.
    Grouping grouping = Grouping::None;
    // Confines the list to March 2024, which moves the phone log from TypeIndex to DateIndex and
    // leaves it without an ordered index.
    bool ranged = false;
    int found = 0; ///< Entries that a selection narrows the list to; none without one.
    // A fifth of these are taken to be of the list's kind: 200,000 of the default million, 12,000
    // of 60,000.
    qint64 entries = 1'000'000;
    bool keysOutOfOrder = false;
    // Left out of the facts as if the file lacked it; null leaves in every covering index that the
    // test database has.
    const CoveringIndex* missing = nullptr;

    // From here down the fields hold the expected plan. A row names just what differs from these
    // defaults, so a new field needs a default that fits the rows that leave it out.
    RowShape shape = RowShape::Whole;
    // In each row that leaves this null the shape stays Whole: the other shapes are expected
    // together with an ordered index.
    const CoveringIndex* ordered = nullptr;
    bool stepsByKey = false;
    /// Whether a step seeks the index by the type alone and tests the rest of the condition in the tally.
    bool stepsTestTheRest = false;
    // Null for the to-do and upcoming lists. The other rows name an index here even when ordered
    // is null, as the month of all dated entries does.
    const CoveringIndex* scanIndex = nullptr;
    // Depends on the share of the file and not on the count alone: 5,000 of 1,000,000 entries is
    // half a per cent and expects true, 5,000 of 60,000 is over eight per cent and expects false.
    bool foundByIds = false;
    bool seriesIndexed = true;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure;
// without it the parameter would show as raw bytes.
void PrintTo(const PlanCase& plan, std::ostream* out)
{
    *out << plan.what;
}

// Gives a null index a name too, so that the expectations can compare indexes without reading
// through a null pointer, and a failure shows both names.
const char* NameOf(const CoveringIndex* index)
{
    return index ? index->name : "none";
}

class Plan : public testing::TestWithParam<PlanCase> {};

TEST_P(Plan, IsDecidedOnceFromTheListAndTheFile)
{
    const PlanCase& row = GetParam();
    TestDatabase db;
    KVViewQuery query(db);
    // Selects the ids 1 to found. With found at 0 the query gets no selection at all, which is not
    // the same as a selection of no entries.
    if (row.found > 0) {
        std::vector<EntryId> ids(static_cast<std::size_t>(row.found));
        std::iota(ids.begin(), ids.end(), 1);
        query.SelectOnly(OXEntrySet(std::move(ids)));
    }
    const ListDefinition& list = ListDefinition::Of(row.kind);
    ListTerms terms{&list, EntryFilter(query, {.folder = list.folder}),
                    GroupOrder(db, row.grouping, Direction::Forward), db.Calendar()};
    // The filter is prepared before the plan is asked for. If that fails the row stops here, since
    // the comparisons below would then say nothing about the plan.
    ASSERT_OK(terms.filter.Prepare());
    FileFacts facts{.entries = row.entries, .ofTheKind = row.entries / 5, .keysOutOfIndexOrder = row.keysOutOfOrder};
    // Starts from the covering indexes that the test database really has, so the facts follow the
    // schema rather than a second list kept here.
    for (const std::string_view index : PresentCoveringIndexes(db.Sql())) {
        if (!row.missing || index != row.missing->name)
            facts.indexes.push_back(index);
    }
    const std::optional<DayRange> range =
        row.ranged ? std::optional(DayRange::Of({2024, 3, 1}, {2024, 3, 31})) : std::nullopt;

    const ListPlan plan = PlanList(terms, ListPeriod(list, range), facts);
    EXPECT_EQ(plan.shape, row.shape);
    EXPECT_STREQ(NameOf(plan.ordered), NameOf(row.ordered));
    EXPECT_EQ(plan.stepsByKey, row.stepsByKey);
    EXPECT_EQ(plan.stepsTestTheRest, row.stepsTestTheRest);
    EXPECT_STREQ(NameOf(plan.scanIndex), NameOf(row.scanIndex));
    EXPECT_EQ(plan.foundByIds, row.foundByIds);
    EXPECT_EQ(plan.seriesIndexed, row.seriesIndexed);
    // A selection caps the estimate at its own size: 50 found of 200,000 gives 50. Without one the
    // estimate is the whole kind, even for a month's range, where 200,000 is still expected.
    EXPECT_EQ(plan.estimate, row.found > 0 ? std::min<qint64>(row.found, facts.ofTheKind) : facts.ofTheKind);
}

constexpr RowShape Ids = RowShape::CountedIds;
constexpr RowShape Keys = RowShape::CountedKeys;

// The table of docs/queries.md, and what moves a list off its row there.
INSTANTIATE_TEST_SUITE_P(
    EveryKindOfList, Plan,
    testing::Values(
        PlanCase{.what = "by modification",
                 .kind = AllByModification,
                 .shape = Ids,
                 .ordered = &ModificationIndex,
                 .scanIndex = &ModificationIndex},
        PlanCase{.what = "by modification, grouped",
                 .kind = AllByModification,
                 .grouping = Grouping::ByCategory,
                 .shape = Keys,
                 .ordered = &ModificationIndex,
                 .scanIndex = &ModificationIndex},
        PlanCase{
            .what = "all dated entries", .kind = Dated, .shape = Keys, .ordered = &DateIndex, .scanIndex = &DateIndex},
        PlanCase{.what = "a month of all dated entries", .kind = Dated, .ranged = true, .scanIndex = &DateIndex},
        PlanCase{.what = "addresses by name",
                 .kind = AddressesByName,
                 .shape = Ids,
                 .ordered = &NameIndex,
                 .stepsByKey = true,
                 .scanIndex = &NameIndex},
        PlanCase{.what = "addresses by name, grouped",
                 .kind = AddressesByName,
                 .grouping = Grouping::ByAssignee,
                 .shape = Keys,
                 .ordered = &NameIndex,
                 .stepsByKey = true,
                 .scanIndex = &NameIndex},
        PlanCase{.what = "addresses by name, a key out of the index's order",
                 .kind = AddressesByName,
                 .keysOutOfOrder = true,
                 .scanIndex = &NameIndex},
        PlanCase{.what = "addresses by name without its index",
                 .kind = AddressesByName,
                 .missing = &NameIndex,
                 .scanIndex = &TypeIndex},
        PlanCase{.what = "addresses by follow-up",
                 .kind = AddressesByFollowUp,
                 .shape = Keys,
                 .ordered = &FollowUpIndex,
                 .stepsByKey = true,
                 .scanIndex = &FollowUpIndex},
        PlanCase{.what = "notes by position",
                 .kind = NotesByPosition,
                 .shape = Ids,
                 .ordered = &NotePositionIndex,
                 .stepsByKey = true,
                 .scanIndex = &NotePositionIndex},
        PlanCase{.what = "tasks by priority",
                 .kind = TasksByPriority,
                 .shape = Keys,
                 .ordered = &TaskPriorityIndex,
                 .stepsByKey = true,
                 .scanIndex = &TaskPriorityIndex},
        PlanCase{.what = "tasks by date",
                 .kind = TasksByDate,
                 .shape = Keys,
                 .ordered = &TypeIndex,
                 .stepsTestTheRest = true,
                 .scanIndex = &TypeIndex},
        PlanCase{.what = "finished tasks",
                 .kind = FinishedTasks,
                 .shape = Ids,
                 .ordered = &TypeIndex,
                 .scanIndex = &TypeIndex},
        PlanCase{
            .what = "the phone log", .kind = PhoneCalls, .shape = Keys, .ordered = &TypeIndex, .scanIndex = &TypeIndex},
        PlanCase{.what = "the incoming calls",
                 .kind = IncomingCalls,
                 .shape = Keys,
                 .ordered = &TypeIndex,
                 .scanIndex = &TypeIndex},
        PlanCase{.what = "a month of the phone log", .kind = PhoneCalls, .ranged = true, .scanIndex = &DateIndex},
        // The daily planner's appointments: of one type, narrowed by a test of their times that holds an OR.
        PlanCase{.what = "the timed schedule",
                 .kind = TimedSchedule,
                 .shape = Keys,
                 .ordered = &TypeIndex,
                 .scanIndex = &TypeIndex},
        PlanCase{.what = "a day of the timed schedule", .kind = TimedSchedule, .ranged = true, .scanIndex = &DateIndex},
        PlanCase{.what = "addresses by home zip code", .kind = AddressesByHomeZip, .scanIndex = &TypeIndex},
        // The outgoing messages sort by when they were made, which the index of the types does not hold in order.
        PlanCase{.what = "outgoing messages", .kind = OutgoingMessages, .scanIndex = &TypeIndex},
        PlanCase{.what = "incoming messages", .kind = IncomingMessages, .scanIndex = &FolderIndex},
        PlanCase{.what = "the to-do list", .kind = ToDo}, PlanCase{.what = "the upcoming list", .kind = Upcoming},
        PlanCase{.what = "the upcoming list without the index of series with a notice",
                 .kind = Upcoming,
                 .missing = &AnnouncingSeriesIndex,
                 .seriesIndexed = false},
        PlanCase{.what = "the list of all dated entries without the index of long series",
                 .kind = Dated,
                 .missing = &LongSeriesIndex,
                 .shape = Keys,
                 .ordered = &DateIndex,
                 .scanIndex = &DateIndex,
                 .seriesIndexed = false},
        // A search that finds a few per cent of the file is looked up by its ids when read whole, and read in order
        // a screen at a time; one that finds very few is read whole by its ids; one that finds many in a pass.
        PlanCase{.what = "a few found in many",
                 .kind = AllByModification,
                 .found = 5000,
                 .shape = Ids,
                 .ordered = &ModificationIndex,
                 .scanIndex = &ModificationIndex,
                 .foundByIds = true},
        PlanCase{.what = "very few found",
                 .kind = AllByModification,
                 .found = 50,
                 .scanIndex = &ModificationIndex,
                 .foundByIds = true},
        PlanCase{.what = "many found",
                 .kind = AllByModification,
                 .found = 100'000,
                 .shape = Ids,
                 .ordered = &ModificationIndex,
                 .scanIndex = &ModificationIndex},
        // The number of entries, and not the largest id, decides: a file with a long history holds fewer.
        PlanCase{.what = "a few found in a small file",
                 .kind = AllByModification,
                 .found = 5000,
                 .entries = 60'000,
                 .shape = Ids,
                 .ordered = &ModificationIndex,
                 .scanIndex = &ModificationIndex}),
    [](const testing::TestParamInfo<PlanCase>& info) { return "row" + std::to_string(info.index); });

} // namespace
