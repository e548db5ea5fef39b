#include "engine/query/ListPlan.h"

#include "engine/query/ListReader.h"
#include "engine/query/QuerySchema.h"
#include "engine/record/OXEntrySet.h"
#include "engine/sql/SqlConnection.h"

#include <algorithm>
#include <cstdlib>

namespace {

/// Looking up an entry by its id costs about as much as passing over this many rows of the table.
constexpr qint64 RowsPerLookup = 16;

/// The covering index whose order is the list's, if any.
const CoveringIndex* OrderedIndex(const ListDefinition& list)
{
    if (list.index)
        return list.index;
    if (list.kind == CollectorKind::AllByModification)
        return &ModificationIndex;
    // The date index gives the rows in the list's order only while nothing but the date and the id decides it, and
    // saves a pass over the table only while the list's condition needs none of the table's other columns.
    const SortOrder& order = list.order;
    const bool byDate = order.date == SortOrder::FilingDate && order.IsByDate();
    if (byDate && order.tieBreak.empty() && list.condition.sql == "TRUE")
        return &DateIndex;
    // The index of the types gives each type's rows by date, and those of one date are sorted as they come.
    return byDate && list.IsOfOneType() ? &TypeIndex : nullptr;
}

/// A list that no index gives in its order may still find its rows through an index that holds only those of its
/// kind, and all that it reads of them: that spares a pass over the rest of the file.
const CoveringIndex* NarrowingIndex(const ListDefinition& list)
{
    if (list.IsOfOneType())
        return &TypeIndex;
    if (list.folder == MessageFolder::Incoming || list.folder == MessageFolder::History)
        return &FolderIndex;
    return nullptr;
}

} // namespace

bool FileFacts::Has(const CoveringIndex& index) const
{
    return std::find(indexes.begin(), indexes.end(), std::string_view(index.name)) != indexes.end();
}

ListPlan PlanList(const ListTerms& terms, const ListPeriod& period, const FileFacts& facts)
{
    const ListDefinition& list = *terms.list;
    const SortOrder& order = list.order;
    ListPlan plan;
    const bool announced = list.reach == Reach::AnnouncedWithin;
    plan.seriesIndexed = facts.Has(SeriesSpanIndex) && facts.Has(LongSeriesIndex) &&
                         facts.Has(announced ? AnnouncingSeriesIndex : CarriedSeriesIndex);

    // A search has found no more than its answer holds. Looking each found entry up costs RowsPerLookup rows of a
    // pass over the table.
    const OXEntrySet* found = terms.filter.Candidates();
    const qint64 foundCount = found ? found->Count() : 0;
    plan.foundByIds = found && foundCount * RowsPerLookup < facts.entries;
    plan.estimate = found ? std::min(facts.ofTheKind, foundCount) : facts.ofTheKind;

    // Only an index that holds every column: looking up each row in the table would cost more than a pass over it.
    QStringList columns = terms.filter.Columns();
    if (const Grouping grouping = terms.groups.GetGrouping(); grouping != Grouping::None)
        columns += grouping == Grouping::ByAssignee ? "assignees" : "categories";
    const auto covers = [&](const CoveringIndex* index) {
        if (!index || !facts.Has(*index))
            return false;
        const QStringList indexed = QString(index->columns).split(", ");
        return std::all_of(columns.begin(), columns.end(), [&](const QString& name) { return indexed.contains(name); });
    };
    const CoveringIndex* ordered = OrderedIndex(list);
    plan.scanIndex = covers(ordered) ? ordered : covers(NarrowingIndex(list)) ? NarrowingIndex(list) : nullptr;
    // A range of days is read through the index of the dates, so that a day costs the same in a file of any size.
    if (period.HasRange() && order.date == SortOrder::FilingDate && list.reach != Reach::AnnouncedWithin)
        plan.scanIndex = &DateIndex;

    // In order, a window passes over about entries / found rows of the index for each of its rows, where looking up
    // each found entry costs some RowsPerLookup rows. So the window costs more than the look-ups once
    // found * found * RowsPerLookup passes RowsPerWindow * entries.
    const bool tooFewForAWindow =
        plan.foundByIds && foundCount * foundCount * RowsPerLookup < ListReader::RowsPerWindow * facts.entries;
    const bool inOrder = !period.HasRange() && list.reach == Reach::Within && (order.IsByDate() || list.index) &&
                         ordered && plan.scanIndex == ordered && !tooFewForAWindow &&
                         !(list.index && !order.text.empty() && facts.keysOutOfIndexOrder);
    if (!inOrder)
        return plan;
    plan.ordered = ordered;
    plan.stepsByKey = list.index != nullptr;
    // Only where the rows refused come in long runs: elsewhere the steps would ask the tally of many more rows, to
    // bound a pass over rows that are few between the list's.
    plan.stepsTestTheRest = ordered == &TypeIndex && list.refusesRunsOfItsType && list.NarrowedType().has_value();
    // One row for each entry: no series, no groups, and no join that gives an entry a row for each phone.
    const bool oneRowEach =
        list.series == SeriesListing::AsOneEntry && order.join.empty() && terms.groups.GetGrouping() == Grouping::None;
    plan.shape = oneRowEach ? RowShape::CountedIds : RowShape::CountedKeys;
    return plan;
}

namespace {

/// Known facts of a file serve until its schema changes, or this many entries have changed since they were read.
constexpr qint64 MostChangesKnown = 500;

/// The sample of ids from which the facts estimate the number of entries: runs of this many ids, spread evenly from
/// the lowest id to the highest. Ids are never used again and old entries are purged, so the largest id overshoots
/// the number of entries in a file with a history.
constexpr qint64 IdsPerRun = 16;
/// The estimate stands for a list's rows while the list is counted, which takes tens of milliseconds in a file of a
/// hundred thousand entries and seconds in one of a million, and each run costs a seek of the table, each id a row,
/// at the first reading of every list. So the runs take about one id in a hundred, from 1,024 to 4,096 ids in all,
/// and are short, so that they are many: a kind whose entries came in one block of ids, as an import's do, is met
/// by a run wherever the block is wider than the runs' spacing, 640 ids in a file of 40,000 and 3,900 in one of a
/// million.
constexpr qint64 IdsSampledOfEach = 100;
constexpr qint64 FewestIdsSampled = 1024;
constexpr qint64 MostIdsSampled = 4096;

/// Reads the lowest and the highest id in use; in a file without entries, none.
void ReadIdEnds(SqlConnection& sql, FileFacts& facts)
{
    facts.lowestId = 0;
    facts.highestId = -1;
    // Each in a query of its own, which SQLite answers from the ends of the table; together they would take a pass.
    SqlStatement ends = sql.Query("SELECT (SELECT min(id) FROM entries), (SELECT max(id) FROM entries)");
    if (ends.Next() && !ends.IsNull(0)) {
        facts.lowestId = ends.Int64(0);
        facts.highestId = ends.Int64(1);
    }
}

/// Estimates the entries between the ends of the ids, and those that meet the condition, from the runs of the
/// sample, all in one statement.
void SampleEntries(SqlConnection& sql, const std::string& condition, FileFacts& facts)
{
    const qint64 span = facts.highestId - facts.lowestId + 1;
    if (span <= 0)
        return;
    const qint64 sampled = std::clamp(span / IdsSampledOfEach, FewestIdsSampled, MostIdsSampled);
    const qint64 runs = span <= sampled ? 1 : sampled / IdsPerRun;
    const qint64 runLength = runs == 1 ? span : IdsPerRun;
    const std::string sample = "WITH RECURSIVE runs(run_start) AS (SELECT ?1 UNION ALL SELECT run_start + ?2 FROM runs "
                               "LIMIT ?3) SELECT count(*), total(" +
                               condition +
                               ") FROM runs CROSS JOIN entries WHERE entries.id BETWEEN run_start AND run_start + ?4";
    SqlStatement counted = sql.Query(sample, facts.lowestId, span / runs, runs, runLength - 1);
    if (!counted.Next())
        return;
    const qint64 taken = runs * runLength;
    facts.entries = counted.Int64(0) * span / taken;
    facts.ofTheKind = counted.Int64(1) * span / taken;
}

} // namespace

FileFacts KnownFileFacts::For(SqlConnection& sql, const std::string& condition, qint64 stamp)
{
    // Dropping or making an index moves the schema's version, so that no plan names an index that is gone.
    const std::optional<qint64> schema = sql.QueryNumber("PRAGMA schema_version");
    if (!schema || schema != m_schema || std::abs(stamp - m_stamp) > MostChangesKnown) {
        m_schema.reset();
        m_ofTheKind.clear();
    }
    if (m_schema) {
        FileFacts facts = m_file;
        if (const auto known = m_ofTheKind.find(condition); known != m_ofTheKind.end()) {
            facts.ofTheKind = known->second;
            return facts;
        }
        // The indexes serve every condition; the ends of the ids are read again, since entries may have come
        // since, and the condition's share is sampled.
        ReadIdEnds(sql, facts);
        SampleEntries(sql, condition, facts);
        m_ofTheKind[condition] = facts.ofTheKind;
        return facts;
    }
    FileFacts facts;
    facts.indexes = PresentCoveringIndexes(sql);
    ReadIdEnds(sql, facts);
    SampleEntries(sql, condition, facts);
    if (!schema)
        return facts;
    m_schema = schema;
    m_stamp = stamp;
    m_file = facts;
    m_ofTheKind[condition] = facts.ofTheKind;
    return facts;
}

FileFacts ReadFileFacts(SqlConnection& sql, const ListTerms& terms, KnownFileFacts& known, qint64 stamp)
{
    const ListDefinition& list = *terms.list;
    // A condition on a joined table cannot be tested on the entries alone.
    const std::string condition = list.order.join.empty() ? list.condition.sql : "TRUE";
    FileFacts facts = known.For(sql, condition, stamp);
    ReadChangingFacts(sql, terms, facts);
    return facts;
}

void ReadChangingFacts(SqlConnection& sql, const ListTerms& terms, FileFacts& facts)
{
    // A file without the index of such keys is taken to hold some.
    const ListDefinition& list = *terms.list;
    facts.keysOutOfIndexOrder = false;
    if (!list.index || list.order.text.empty())
        return;
    facts.keysOutOfIndexOrder = true;
    if (facts.Has(OutOfOrderKeyIndex)) {
        const std::string exists = std::string("SELECT EXISTS (SELECT 1 FROM entries INDEXED BY ") +
                                   OutOfOrderKeyIndex.name + " WHERE (" + HasOutOfOrderSortKey + ") AND (" +
                                   list.condition.sql + "))";
        facts.keysOutOfIndexOrder = sql.QueryNumber(exists).value_or(1) != 0;
    }
}
