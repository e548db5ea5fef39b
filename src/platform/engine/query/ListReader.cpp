#include "engine/query/ListReader.h"

#include "engine/entry/EntryRow.h"
#include "engine/entry/EntryStore.h"
#include "engine/query/KeyList.h"
#include "engine/query/KeyStep.h"
#include "engine/query/QuerySchema.h"
#include "engine/sql/SqlConnection.h"

#include <algorithm>
#include <map>
#include <span>

namespace {

constexpr DayRange AnyDate{PackedDateTime(), PackedDateTime::FromRaw(0xFFFFFFFF)};
/// The lowest value with a year: below it a series has no end.
constexpr PackedDateTime FirstDated{1, 0, 0};

std::string KeyColumns(const SortOrder& order)
{
    std::string columns;
    for (const std::string_view column : {order.date, order.text, order.number, order.tieBreak}) {
        if (!column.empty())
            columns.append(", ").append(column);
    }
    return columns;
}

OXKey ReadKey(const SqlStatement& row, int column, const SortOrder& order, const EntryHeader& entry)
{
    OXKey key{.date = row.DateTime(column++), .id = entry.id, .type = entry.type};
    if (!order.text.empty())
        key.text = row.Text(column++);
    if (!order.number.empty())
        key.number = row.Int64(column++);
    if (!order.tieBreak.empty())
        key.tieBreak = row.Int(column);
    return key;
}

/// Sorts rows that come in the order of their dates, each date's among themselves.
template <class Iterator>
void SortEachDate(Iterator begin, Iterator end)
{
    while (begin != end) {
        const auto date = begin->date;
        const Iterator next = std::find_if(begin, end, [date](const auto& row) { return row.date != date; });
        if (!std::is_sorted(begin, next, IndexOrder()))
            std::sort(begin, next, IndexOrder());
        begin = next;
    }
}

DayRange SpanOf(const EntryHeader& series)
{
    return DayRange::Of(series.rangeBegin, series.rangeEnd.HasDate() ? series.rangeEnd : PackedDateTime::Latest());
}

} // namespace

ListReader::ListReader(SqlConnection& sql, const ListTerms& terms, const ListPlan& plan, const BoundIds& found)
    : m_sql(sql)
    , m_terms(terms)
    , m_plan(plan)
    , m_found(found)
{
}

Result ListReader::ReadRows(const ListPeriod& period, EntryId only, KeyList& rows) const
{
    // A list of all entries takes a row for each. Making room for them at once spares copying the rows again and
    // again as they come.
    if (only == NoEntry && !period.HasRange() && m_terms.list->condition.sql == "TRUE" && !m_plan.foundByIds)
        rows.Reserve(rows.Size() + m_plan.estimate);
    return ReadRowsThrough(period, rows,
                           [&](const Scan& scan, const RowHandler& add) { return RunOverCandidates(scan, only, add); });
}

Result ListReader::ReadRowsOf(const ListPeriod& period, std::span<const EntryId> ids, KeyList& rows) const
{
    if (ids.empty())
        return Result::Ok;
    return ReadRowsThrough(period, rows, [&](const Scan& scan, const RowHandler& add) { return Run(scan, ids, add); });
}

Result ListReader::ReadRowsThrough(const ListPeriod& period, KeyList& rows,
                                   const std::function<Result(const Scan&, const RowHandler&)>& run) const
{
    const bool announcedOnly = m_terms.list->reach == Reach::AnnouncedWithin;
    const RowHandler add = [&](const OXKey& key, const EntryHeader& entry) {
        if (!announcedOnly || period.Announces(key.date, entry.advanceNotice))
            rows.PushBack(key);
        return true;
    };
    for (Scan& scan : ScansOf(period)) {
        LeaveOutSeries(scan);
        KV_TRY(run(scan, add));
    }
    return Result::Ok;
}

Result ListReader::ReadSeries(const DayRange& spans, bool carried, EntryId only,
                              std::vector<ListedSeries>& series) const
{
    if (m_terms.list->series == SeriesListing::AsOneEntry)
        return Result::Ok;

    // A grouped list finds an entry once for each of its groups. Each row becomes a series at once, and gets its
    // exceptions after them all: holding the headers of a few hundred series until then (1.3 KB each) cost more
    // than reading them, as the system mapped and cleared that memory again for every period.
    const auto first = static_cast<std::ptrdiff_t>(series.size());
    const auto added = [&] { return std::span(series).subspan(first); };
    const RowHandler add = [&](const OXKey& key, const EntryHeader& entry) {
        series.push_back(
            {key, entry.Rule(m_terms.calendar, {}), SpanOf(entry), entry.advanceNotice, entry.IsMultiDay()});
        return true;
    };
    const auto readAll = [&]() -> Result {
        // The series are few beside the entries, and their indexes hold them alone: a pass over those, which SQLite
        // narrows to the entries found by the id, costs less than looking up each entry that a search found, which
        // took a third of a second after a search that found many in a large file.
        for (const Scan& scan : SeriesScans(spans, carried))
            KV_TRY(only != NoEntry ? Run(scan, std::span(&only, 1), add) : Run(scan, {}, add));

        std::vector<EntryId> ids;
        for (const ListedSeries& one : added())
            ids.push_back(one.key.id);
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        std::map<EntryId, std::vector<QDate>> exceptions;
        KV_TRY(ReadExceptions(m_sql, ids, [&](EntryId id, QDate day) { exceptions[id].push_back(day); }));
        for (ListedSeries& one : added()) {
            if (const auto days = exceptions.find(one.key.id); days != exceptions.end())
                one.rule.SetExceptions(days->second);
        }
        return Result::Ok;
    };
    // A failed read adds none.
    const Result result = readAll();
    if (result != Result::Ok)
        series.erase(series.begin() + first, series.end());
    return result;
}

Result ListReader::ReadInOrder(const ListPeriod& period, const KeyStep& step, int count, std::span<const EntryId> skip,
                               std::vector<OXKey>& rows, int budget, PassedOver& passed) const
{
    Q_ASSERT(m_plan.ordered);
    // A grouped list is read a group at a time, from the key's own group on, each group's rows picked out of the
    // index's: a group that ends before `count` rows goes on into the next.
    const GroupOrder& groups = m_terms.groups;
    const int beyond = step.IsForward() ? 1 : -1;
    const std::size_t wanted = rows.size() + std::max(count, 0);
    PassBudget pass{.leftOut = budget};
    for (std::optional<int> group = groups.GroupFrom(step.from.group, step.direction);
         group && rows.size() < wanted && !pass.spent; group = groups.GroupFrom(*group + beyond, step.direction)) {
        const auto left = static_cast<int>(wanted - rows.size());
        KV_TRY(ReadGroupInOrder(period, step, *group, left, skip, rows, pass));
    }
    passed = {.passed = pass.passed, .admitted = pass.admitted, .spent = pass.spent, .reached = pass.reached};
    return Result::Ok;
}

Result ListReader::ReadGroupInOrder(const ListPeriod& period, const KeyStep& step, int group, int count,
                                    std::span<const EntryId> skip, std::vector<OXKey>& rows, PassBudget& budget) const
{
    const QStringList names = ColumnNames(WholeScan(period));
    const HeaderColumnSubset columns(names);
    // The rows that the rights or the search refuse count against the budget as those of other groups do: the tally
    // counts them within the statement, and lets the row through at which the budget is spent.
    const int passedBefore = budget.passed;
    const auto spentFrom = [&] { return qint64(budget.leftOut) + budget.taken - passedBefore + 1; };
    // An index that gives only the dates in order holds the rows of a date in another order than the list's, so that
    // SQLite sorts each date's.
    const std::optional<RowTally> tally = TallyFor(spentFrom(), !m_plan.stepsByKey);
    std::optional<SqlStatement> row = StepStatement(period, step, columns, group, tally);
    if (!row)
        return Result::Ok;
    int taken = 0;
    const PassHandler pass = [&](const OXKey& key, qint64 passed) {
        budget.passed = passedBefore + static_cast<int>(passed);
        budget.spent = budget.passed - budget.taken > budget.leftOut;
        if (budget.spent) {
            budget.reached = key;
            budget.reached.group = group;
        }
        return !budget.spent;
    };
    const RowHandler add = [&](const OXKey& key, const EntryHeader&) {
        ++budget.admitted;
        // A row comes with a key for each of its groups.
        if (key.group == group && !std::binary_search(skip.begin(), skip.end(), key.id)) {
            rows.push_back(key);
            ++taken;
            ++budget.taken;
            if (tally)
                tally->LetThroughFrom(spentFrom());
        }
        return taken < count;
    };
    return ReadEach(*row, columns, add, pass, tally ? &*tally : nullptr);
}

std::optional<SqlStatement> ListReader::StepStatement(const ListPeriod& period, const KeyStep& step,
                                                      const HeaderColumnSubset& columns, int group,
                                                      const std::optional<RowTally>& tally) const
{
    if (m_plan.stepsByKey)
        return KeyedStatement(period, step, columns, group, tally);
    return DatedStatement(period, step, columns, group, tally);
}

std::optional<SqlStatement> ListReader::DatedStatement(const ListPeriod& period, const KeyStep& step,
                                                       const HeaderColumnSubset& columns, int group,
                                                       const std::optional<RowTally>& tally) const
{
    // The rows of such a list differ only in their group, date, tie-break and id. A key that differs from the
    // group's rows before those lies beyond all of them on one side.
    OXKey rowLike = step.from;
    rowLike.group = group;
    rowLike.text.clear();
    rowLike.number = 0;
    const int outside = step.from.Compare(rowLike);
    if (outside != 0 && (outside > 0) == step.IsForward())
        return std::nullopt;

    Scan scan = WholeScan(period);
    // SQLite seeks the index to one bound only: the range of dates begins at the key.
    const bool forward = step.IsForward();
    if (outside == 0 && forward)
        scan.dates.first = std::max(scan.dates.first, step.from.date);
    else if (outside == 0)
        scan.dates.last = std::min(scan.dates.last, step.from.date);
    const SqlCondition rights = TalliedCondition(tally);
    const SortOrder& order = m_terms.list->order;
    const std::string date(order.date);
    const std::string tieBreak = order.tieBreak.empty() ? "0" : std::string(order.tieBreak);
    const std::string before = forward ? " > " : " < ";
    const std::string direction = forward ? " ASC" : " DESC";

    std::string resume;
    if (outside == 0) {
        const std::string last = step.inclusive ? before.substr(0, 2) + "= " : before;
        resume = "(" + date + before + "? OR " + date + " = ? AND (" + tieBreak + before + "? OR " + tieBreak +
                 " = ? AND id" + last + "?))";
    }
    std::string sql = ScanSql(scan, m_plan.ordered->name, columns.Sql(), rights, IdMatch::Any, resume);
    sql += " ORDER BY " + date + direction;
    if (!order.tieBreak.empty())
        sql += ", " + tieBreak + direction;
    sql += ", id" + direction;

    SqlStatement row = m_sql.Query(sql, scan.dates.first, scan.dates.last);
    if (outside == 0) {
        row.Bind(step.from.date);
        row.Bind(step.from.date);
        row.Bind(static_cast<qint64>(step.from.tieBreak));
        row.Bind(static_cast<qint64>(step.from.tieBreak));
        row.Bind(static_cast<qint64>(step.from.id));
    }
    row.Bind(rights);
    return row;
}

Result ListReader::ReadDatesInOrder(const ListPeriod& period, std::optional<PackedDateTime> after, int count,
                                    KeyList& rows, std::optional<PackedDateTime>& lastDate, qint64& ofTheList,
                                    bool& ended) const
{
    ofTheList = 0;
    Q_ASSERT(m_plan.ordered);
    Scan scan = WholeScan(period);
    if (after) {
        if (*after >= scan.dates.last) {
            ended = true;
            return Result::Ok;
        }
        scan.dates.first = std::max(scan.dates.first, PackedDateTime::FromRaw(after->Raw() + 1));
    }
    const QStringList names = ColumnNames(scan);
    const HeaderColumnSubset columns(names);
    const std::string_view index = m_plan.ordered->name;
    const std::size_t first = rows.Size();
    const RowHandler add = [&](const OXKey& key, const EntryHeader&) {
        rows.PushBack(key);
        return true;
    };
    // A step is as long as the rows of the index that it passes over, however many of them the list refuses, and
    // ends with the whole of the date of the last: from that row on every row comes back, and the step ends where
    // the date changes. The index of the types is sought by the type alone, and what else the list's condition asks
    // is tested in the tally, so that the rows of the type that it refuses are counted too: otherwise the open tasks'
    // first step would pass over all the finished tasks before them.
    const int length = std::max(count, 1);
    std::optional<ListDefinition::TypeAndRest> narrowed;
    if (m_plan.stepsTestTheRest)
        narrowed = m_terms.list->NarrowedType();
    const std::string_view rest = narrowed ? narrowed->rest : std::string_view();
    std::optional<std::string_view> condition;
    if (narrowed)
        condition = narrowed->type;
    const std::optional<RowTally> tally = TallyFor(length, false, rest);
    const SqlCondition rights = TalliedCondition(tally, rest);
    SqlStatement row = m_sql.Query(ScanSql(scan, index, columns.Sql(), rights, IdMatch::Any, {}, condition),
                                   scan.dates.first, scan.dates.last, rights);
    ended = true;
    lastDate.reset();
    const PassHandler pass = [&](const OXKey& key, qint64 passed) {
        if (passed > length && key.date != *lastDate) {
            ended = false;
            return false;
        }
        lastDate = key.date;
        return true;
    };
    RowTally::Passing reached{0, 0, true};
    KV_TRY(ReadEach(row, columns, add, pass, tally ? &*tally : nullptr, &reached));
    ofTheList = reached.ofTheList;
    // In the index's own order, which is the list's but for the rows of one date: those are sorted here.
    rows.Visit([first](auto& keys) { SortEachDate(keys.begin() + static_cast<std::ptrdiff_t>(first), keys.end()); });
    return Result::Ok;
}

Result ListReader::ReadKeyOf(EntryId id, std::optional<OXKey>& key) const
{
    Q_ASSERT(m_terms.groups.GetGrouping() == Grouping::None && m_terms.list->order.join.empty());
    const SortOrder& order = m_terms.list->order;
    SqlStatement row = m_sql.Query("SELECT type" + KeyColumns(order) + " FROM entries WHERE id = ?", id);
    key.reset();
    if (row.Next()) {
        EntryHeader entry;
        entry.id = id;
        entry.type = static_cast<EntryType>(row.Int(0));
        key = ReadKey(row, 1, order, entry);
    }
    return row.Status();
}

Result ListReader::ReadKeysInOrder(const ListPeriod& period, int count, std::optional<OXKey>& passedTo, KeyList& rows,
                                   qint64& ofTheList, bool& ended) const
{
    ofTheList = 0;
    Q_ASSERT(m_plan.ordered && m_plan.stepsByKey);
    const Scan scan = WholeScan(period);
    const QStringList names = ColumnNames(scan);
    const HeaderColumnSubset columns(names);
    // A grouped list's row comes with a key for each of its groups, and the next step goes on after the row's place
    // in the index, whichever group its last key is in.
    KeyStep step{passedTo.value_or(OXKey::Lowest()), Direction::Forward, false};
    if (passedTo)
        step.from.group = 0;
    const RowHandler add = [&](const OXKey& key, const EntryHeader&) {
        rows.PushBack(key);
        return true;
    };
    // A step is as long as the rows of the index that it passes over, however many of them the list refuses: the
    // step's last row comes back whether admitted or not, so that the next step goes on from there, and the row
    // after it ends the step.
    const int length = std::max(count, 1);
    const std::optional<RowTally> tally = TallyFor(length);
    SqlStatement row = KeyedStatement(period, step, columns, 0, tally);
    ended = true;
    const PassHandler pass = [&](const OXKey& key, qint64 passed) {
        if (passed > length) {
            ended = false;
            return false;
        }
        passedTo = key;
        return true;
    };
    RowTally::Passing reached{0, 0, true};
    KV_TRY(ReadEach(row, columns, add, pass, tally ? &*tally : nullptr, &reached));
    ofTheList = reached.ofTheList;
    return Result::Ok;
}

SqlStatement ListReader::KeyedStatement(const ListPeriod& period, const KeyStep& step,
                                        const HeaderColumnSubset& columns, int group,
                                        const std::optional<RowTally>& tally) const
{
    const Scan scan = WholeScan(period);
    const SqlCondition rights = TalliedCondition(tally);
    const SortOrder& order = m_terms.list->order;
    const bool forward = step.IsForward();
    const OXKey& from = step.from;

    // A key that differs from every row in what the list does not sort by lies beyond all rows on one side.
    OXKey rowLike = from;
    rowLike.group = group;
    if (order.text.empty())
        rowLike.text.clear();
    if (order.number.empty())
        rowLike.number = 0;
    const int outside = from.Compare(rowLike);

    // The parts of the key that the list sorts by before the id. A row's tie-break is 0.
    std::vector<std::string_view> parts;
    if (!order.text.empty())
        parts.push_back(order.text);
    if (!order.number.empty())
        parts.push_back(order.number);
    parts.push_back(order.date);
    std::string tuple;
    std::string marks;
    for (const std::string_view part : parts) {
        tuple.append(tuple.empty() ? "(" : ", ").append(part);
        marks.append(marks.empty() ? "(?" : ", ?");
    }

    // The rows before the key are refused before the candidates are tested.
    std::string resume;
    if (outside != 0 && (outside > 0) == forward)
        resume = "FALSE";
    // SQLite seeks an index on an expression only by a bound on that expression alone, and on columns by the whole
    // comparison.
    const bool boundsFront = !order.text.empty();
    const bool resumes = outside == 0;
    if (resumes) {
        // A key whose tie-break is below 0 comes before every row of its parts, one above 0 after them all.
        const bool takesEqualParts = from.tieBreak < 0 ? forward : from.tieBreak > 0 ? !forward : step.inclusive;
        const std::string compare = std::string(forward ? ">" : "<") + (takesEqualParts ? "=" : "");
        if (boundsFront)
            resume.append(parts.front()).append(forward ? " >= ? AND " : " <= ? AND ");
        if (from.tieBreak == 0)
            resume += tuple + ", id) " + compare + " " + marks + ", ?)";
        else
            resume += tuple + ") " + compare + " " + marks + ")";
    }
    std::string sql = ScanSql(scan, m_plan.ordered->name, columns.Sql(), rights, IdMatch::Any, resume);
    const std::string direction = forward ? " ASC" : " DESC";
    sql += " ORDER BY ";
    for (const std::string_view part : parts)
        sql.append(part).append(direction).append(", ");
    sql += "id" + direction;

    SqlStatement row = m_sql.Query(sql, scan.dates.first, scan.dates.last);
    const auto bindKey = [&](const OXKey& key, bool withId) {
        const auto bindPart = [&](std::string_view part) {
            if (part == order.text)
                row.Bind(key.text);
            else if (part == order.number)
                row.Bind(key.number);
            else
                row.Bind(key.date);
        };
        if (boundsFront)
            bindPart(parts.front());
        for (const std::string_view part : parts)
            bindPart(part);
        if (withId)
            row.Bind(static_cast<qint64>(key.id));
    };
    if (resumes)
        bindKey(from, from.tieBreak == 0);
    row.Bind(rights);
    return row;
}

ListReader::Scan ListReader::WholeScan(const ListPeriod& period) const
{
    Scan scan = ScansOf(period).front();
    LeaveOutSeries(scan);
    return scan;
}

void ListReader::LeaveOutSeries(Scan& scan) const
{
    // A list that gives a series a row for each of its days reads the series apart (ReadSeries).
    if (m_terms.list->series != SeriesListing::AsOneEntry)
        scan.condition.append(" AND NOT (").append(IsLiveSeries).append(")");
}

QStringList ListReader::ColumnNames(const Scan& scan) const
{
    QStringList names = m_terms.filter.Columns() + scan.columns;
    const Grouping grouping = m_terms.groups.GetGrouping();
    if (grouping != Grouping::None)
        names += grouping == Grouping::ByAssignee ? "assignees" : "categories";
    return names;
}

std::vector<ListReader::Scan> ListReader::ScansOf(const ListPeriod& period) const
{
    const DayRange& days = period.Days();
    if (m_terms.list->reach == Reach::AnnouncedWithin) {
        const DayRange later{PackedDateTime::FromRaw(days.last.Raw() + 1), LastAnnouncedDay(days.last)};
        return {{AnnouncedIndex.name, HasNotice, later, {"advance_notice"}}};
    }

    // Through the plan's index.
    std::vector<Scan> scans{{"", "TRUE", days}};
    if (period.TakesOverdue())
        scans.push_back({PendingIndex.name, IsPending, {AnyDate.first, PackedDateTime::FromRaw(days.first.Raw() - 1)}});
    return scans;
}

std::vector<ListReader::Scan> ListReader::SeriesScans(const DayRange& spans, bool carried) const
{
    const QStringList columns{"duration_word", "advance_notice", "recurrence", "range_begin", "range_end"};
    const qint64 first = spans.first.StartOfDay().Raw();
    const qint64 last = spans.last.EndOfDay().Raw();
    const qint64 firstDated = FirstDated.Raw();
    // A span meets the days where it begins before their end and ends after their start; a series without an end
    // reaches to the last day.
    const std::string meets = "range_begin <= ? AND (range_end >= ? OR range_end < ?)";
    const std::vector<qint64> meetsValues{last, first, firstDated};

    // A file that could not be given the indexes of the spans tests them in the table.
    const bool announced = m_terms.list->reach == Reach::AnnouncedWithin;
    if (!m_plan.seriesIndexed) {
        const std::string carriedToo = " OR type <> " + std::to_string(static_cast<int>(EntryType::Schedule));
        std::string test = meets;
        test.insert(test.size() - 1, carried ? carriedToo : std::string());
        return {{"entries_in_series", IsLiveSeries, AnyDate, columns, test, meetsValues}};
    }

    // The upcoming list takes only series with a notice, which are few.
    if (announced)
        return {{AnnouncingSeriesIndex.name, IsAnnouncingSeries, AnyDate, columns, meets, meetsValues}};

    // A short span that meets the days ends within them or less than a long span after them. The three scans take
    // each series once: those carried forward end before the days.
    std::vector<Scan> scans{
        {SeriesSpanIndex.name,
         IsLiveSeries,
         AnyDate,
         columns,
         std::string(HasShortSpan) + " AND range_end >= ? AND range_end < ? AND range_begin <= ?",
         {std::max(first, firstDated), last + ShortestLongSpan, last}},
        {LongSeriesIndex.name, IsLongSeries, AnyDate, columns, meets, meetsValues},
    };
    if (carried && first > firstDated) {
        scans.push_back({CarriedSeriesIndex.name,
                         IsCarriedSeries,
                         AnyDate,
                         columns,
                         "range_end >= ? AND range_end < ? AND range_begin <= ?",
                         {firstDated, first, last}});
    }
    return scans;
}

PackedDateTime ListReader::LastAnnouncedDay(PackedDateTime day) const
{
    static const std::string longestNotice =
        QString("SELECT max(%1) FROM entries WHERE %2").arg(NoticeDays, HasNotice).toStdString();
    const std::optional<qint64> days = m_sql.QueryNumber(longestNotice);
    return days ? DateAdd(day, *days, DateUnit::Day).value_or(AnyDate.last) : AnyDate.last;
}

std::string_view ListReader::IndexFor(const Scan& scan) const
{
    if (!scan.index.empty() || !m_plan.scanIndex)
        return scan.index;
    return m_plan.scanIndex->name;
}

std::string ListReader::ScanSql(const Scan& scan, std::string_view index, const std::string& columns,
                                const SqlCondition& rights, IdMatch ids, const std::string& resume,
                                std::optional<std::string_view> condition) const
{
    // The index is named because the file holds no statistics, and a wrong guess costs a pass over all entries.
    const ListDefinition& list = *m_terms.list;
    std::string sql = "SELECT " + columns + KeyColumns(list.order) + " FROM entries ";
    sql += index.empty() ? "NOT INDEXED" : "INDEXED BY " + std::string(index);
    sql.append(" ").append(list.order.join);
    sql.append(" WHERE (").append(condition.value_or(list.condition.sql)).append(") AND ").append(scan.condition);
    sql.append(" AND ").append(list.order.date).append(" BETWEEN ? AND ?");
    if (!scan.spanTest.empty())
        sql += " AND " + scan.spanTest;
    if (!resume.empty())
        sql += " AND " + resume;
    sql += " AND " + rights.text;
    switch (ids) {
    case IdMatch::One:
        return sql + " AND id = ?";
    case IdMatch::Listed:
        return sql + " AND id IN (SELECT value FROM json_each(?))";
    case IdMatch::Any:
        break;
    }
    return sql;
}

SqlCondition ListReader::RowCondition() const
{
    SqlCondition condition = m_terms.filter.Condition();
    const OXEntrySet* candidates = m_terms.filter.Candidates();
    if (!candidates)
        return condition;
    // Tested first, from the id in the index, so that the rows of other entries cost no more than that.
    condition.text = "among(?, id) AND (" + condition.text + ")";
    condition.values.insert(condition.values.begin(), m_found);
    return condition;
}

Result ListReader::RunOverCandidates(const Scan& scan, EntryId only, const RowHandler& handle) const
{
    if (only != NoEntry)
        return Run(scan, std::span(&only, 1), handle);
    const OXEntrySet* candidates = m_terms.filter.Candidates();
    return Run(scan, m_plan.foundByIds ? candidates->Ids() : std::span<const EntryId>(), handle);
}

Result ListReader::Run(const Scan& scan, std::span<const EntryId> ids, const RowHandler& handle) const
{
    const QStringList names = ColumnNames(scan);
    const HeaderColumnSubset columns(names);

    // Entries are found by their ids, through no other index.
    const IdMatch match = ids.empty() ? IdMatch::Any : ids.size() == 1 ? IdMatch::One : IdMatch::Listed;
    const SqlCondition rights = match == IdMatch::Any ? RowCondition() : m_terms.filter.Condition();
    const std::string sql =
        ScanSql(scan, match == IdMatch::Any ? IndexFor(scan) : std::string_view(), columns.Sql(), rights, match);
    SqlStatement row = m_sql.Query(sql, scan.dates.first, scan.dates.last);
    for (const qint64 value : scan.spanValues)
        row.Bind(value);
    row.Bind(rights);
    if (match == IdMatch::One)
        row.Bind(ids.front());
    else if (match == IdMatch::Listed)
        row.Bind(IdArray(ids));
    return ReadEach(row, columns, handle);
}

std::optional<RowTally> ListReader::TallyFor(qint64 through, bool sorted, std::string_view rest) const
{
    if (rest.empty() && !m_terms.filter.Candidates() && m_terms.filter.Condition().text == "TRUE")
        return std::nullopt;
    return RowTally(through, sorted);
}

SqlCondition ListReader::TalliedCondition(const std::optional<RowTally>& tally, std::string_view rest) const
{
    if (!tally)
        return RowCondition();
    // The verdicts of RowTally: admitted, of the list but refused by the rights, or none of the list's: refused by
    // its own condition, or not among the entries that a search found, which may lie together anywhere in the index.
    const SqlCondition admits = m_terms.filter.Condition();
    std::string verdict = "CASE WHEN " + admits.text + " THEN 2 ELSE 1 END";
    SqlCondition tallied{"", {*tally}};
    if (m_terms.filter.Candidates()) {
        verdict = "CASE WHEN among(?, id) THEN " + verdict + " ELSE 0 END";
        tallied.values.push_back(m_found);
    }
    if (!rest.empty())
        verdict = "CASE WHEN " + std::string(rest) + " THEN " + verdict + " ELSE 0 END";
    tallied.text = "tally(?, id, " + verdict + ")";
    tallied.values.insert(tallied.values.end(), admits.values.begin(), admits.values.end());
    return tallied;
}

Result ListReader::ReadEach(SqlStatement& row, const HeaderColumnSubset& columns, const RowHandler& handle,
                            const PassHandler& pass, const RowTally* tally, RowTally::Passing* reached) const
{
    const Grouping grouping = m_terms.groups.GetGrouping();
    EntryHeader entry;
    std::vector<int> groups;
    qint64 passed = 0;
    while (row.Next()) {
        const int keyColumn = columns.Read(row, entry);
        OXKey key = ReadKey(row, keyColumn, m_terms.list->order, entry);
        RowTally::Passing passing{passed + 1, passed + 1, true};
        if (tally) {
            // A row that the tally cannot tell would be counted wrongly: the read fails rather than lose it.
            const std::optional<RowTally::Passing> told = tally->Find(key.id);
            if (!told)
                return Result::Failed;
            passing = *told;
        }
        passed = passing.passed;
        const bool admitted = passing.admitted;
        if (pass && !pass(key, passed))
            break;
        if (reached)
            *reached = passing;
        // A row that came back only because the tally reached its end.
        if (!admitted)
            continue;
        const Admission admission = m_terms.filter.Admit(entry);
        if (admission == Admission::Refused)
            continue;
        if (grouping == Grouping::None) {
            if (!handle(key, entry))
                break;
            continue;
        }
        m_terms.groups.GroupsOf(GroupedMembers(entry, admission), groups);
        for (const int group : groups) {
            key.group = group;
            if (!handle(key, entry))
                return row.Status();
        }
    }
    return row.Status();
}

WhoCatBitSet ListReader::GroupedMembers(const EntryHeader& entry, Admission admission) const
{
    if (m_terms.groups.GetGrouping() == Grouping::ByAssignee)
        return m_terms.filter.KnownMembers(entry, entry.assignees);
    return admission == Admission::InFull ? m_terms.filter.KnownMembers(entry, entry.categories) : WhoCatBitSet();
}
