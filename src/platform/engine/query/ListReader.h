// Reads the keys and the series of a list from the database.
#pragma once

#include "engine/query/EntryFilter.h"
#include "engine/query/GroupOrder.h"
#include "engine/query/ListPeriod.h"
#include "engine/query/ListPlan.h"
#include "engine/sql/RowTally.h"

#include <functional>
#include <span>

struct KeyStep;

class HeaderColumnSubset;
class KeyList;
class SqlConnection;
class SqlStatement;
struct CoveringIndex;

/// Everything but the period that decides a list's rows.
struct ListTerms {
    const ListDefinition* list;
    EntryFilter filter;
    GroupOrder groups;
    CalendarRules calendar;

    bool operator==(const ListTerms&) const = default;
};

/// The order in which an index in a list's order gives its rows: by all but the group, and then by the group. In a
/// list without groups it is the list's own order; a grouped list's rows keep it until they are moved into groups.
struct IndexOrder {
    template <class Key>
    bool operator()(const Key& left, const Key& right) const
    {
        const int order = left.CompareInGroup(right);
        return order != 0 ? order < 0 : left.group < right.group;
    }
};

/// What a read in order passed over: the rows of the list that the rights and the search were asked of, and the rows
/// that they admitted, a grouped list's row once for each of its groups, so that the share of the list that they
/// keep is known before a step of the count has met any of its rows.
struct PassedOver {
    qint64 passed = 0;
    qint64 admitted = 0;
    /// Where the read stopped short, having left out more rows than it may, and the key of the row that it stopped
    /// at, in its group: every row of the list between the step's key and that one was read.
    bool spent = false;
    OXKey reached;
};

/// Each read takes all that belongs to the list, or with an id only what that entry adds to it, as the plan says.
class ListReader {
public:
    /// A screen and then some, so that stepping through a screen, or a page down, reads the index once.
    static constexpr int RowsPerWindow = 128;
    /// A screen's, which a thumb's jump reads forward and back from where it lands: two screens and then some.
    static constexpr int RowsPerScreenWindow = 48;

    /// The terms, the plan and `found` must outlive the reader. `found` holds the entries that the filter's search
    /// found (EntryFilter::Candidates), if any, for SQLite to refuse the others by.
    ListReader(SqlConnection& sql, const ListTerms& terms, const ListPlan& plan, const BoundIds& found);

    /// The rows of everything but series, in no order.
    Result ReadRows(const ListPeriod& period, EntryId only, KeyList& rows) const;
    /// The same of those entries alone, looked up by their ids.
    Result ReadRowsOf(const ListPeriod& period, std::span<const EntryId> ids, KeyList& rows) const;
    /// The series whose spans meet those days, and where `carried`, every other series but schedule items that begins
    /// by their end, whose oldest open day a list may carry forward.
    Result ReadSeries(const DayRange& spans, bool carried, EntryId only, std::vector<ListedSeries>& series) const;

    /// Where the plan reads in order: up to `count` of those rows in order from the step's key, in its direction,
    /// leaving out the entries in `skip` (sorted). A grouped list reads one group's rows at a time, passing over the
    /// others': once it has passed over more than `budget` rows that it leaves out, it stops short (`spent`).
    Result ReadInOrder(const ListPeriod& period, const KeyStep& step, int count, std::span<const EntryId> skip,
                       std::vector<OXKey>& rows, int budget, PassedOver& passed) const;
    /// Where the plan steps by key: the rows after `passedTo` (all, without it), in order, from a pass over at least
    /// `count` rows of the index unless the list ends first, and over one row at least. `passedTo` becomes the key of
    /// the last row passed over, taken or not; `ended` tells whether the list has no more.
    /// `ofTheList` becomes the rows passed over that meet the list's condition (under a search, of the entries found),
    /// admitted or not.
    Result ReadKeysInOrder(const ListPeriod& period, int count, std::optional<OXKey>& passedTo, KeyList& rows,
                           qint64& ofTheList, bool& ended) const;
    /// Where the plan reads in order: the rows dated after `after` (all, if it has no date), in IndexOrder, from a pass
    /// over at least `count` rows of the index unless the list ends first, and then the rest of the last row's date, so
    /// that the next step can begin with the next date. `ended` tells whether the list has no more. `lastDate` becomes
    /// the date of the last row passed over, taken or not. Where the plan says so (`stepsTestTheRest`), the rows
    /// passed over are those of the list's type, and `ofTheList` those of them that meet the list's condition (under a
    /// search, of the entries found).
    Result ReadDatesInOrder(const ListPeriod& period, std::optional<PackedDateTime> after, int count, KeyList& rows,
                            std::optional<PackedDateTime>& lastDate, qint64& ofTheList, bool& ended) const;

    /// The key of the entry's row as the list reads it, for a list of one row for each entry without groups; none if
    /// the entry is gone. It does not test whether the list admits the entry.
    Result ReadKeyOf(EntryId id, std::optional<OXKey>& key) const;

private:
    struct Scan {
        std::string_view index; ///< Empty for a pass over the whole table.
        std::string condition;
        DayRange dates;
        QStringList columns; ///< Beyond those that the filter and the grouping need.
        /// A further condition on the series' spans, with the values that it is given after the dates.
        std::string spanTest;
        std::vector<qint64> spanValues;
    };
    /// Returns whether to read on.
    using RowHandler = std::function<bool(const OXKey& key, const EntryHeader& entry)>;
    /// Sees each row that comes back, before the list admits or refuses it, with the rows of the index passed over up
    /// to it, and returns whether to read on: where not, that row is not taken.
    using PassHandler = std::function<bool(const OXKey& key, qint64 passed)>;
    /// Which entries a scan reads: all, or those of the ids bound after its other values.
    enum class IdMatch { Any, One, Listed };

    /// The rows that a read in order has passed over and taken, against the most that it may leave out.
    struct PassBudget {
        int leftOut;
        int passed = 0;
        int taken = 0;
        bool spent = false;
        /// The rows of every group that the rights and the search admitted.
        qint64 admitted = 0;
        OXKey reached;
    };
    /// ReadInOrder within one group; the step's key may lie in another.
    Result ReadGroupInOrder(const ListPeriod& period, const KeyStep& step, int group, int count,
                            std::span<const EntryId> skip, std::vector<OXKey>& rows, PassBudget& budget) const;
    std::vector<Scan> ScansOf(const ListPeriod& period) const;
    /// The rows of ReadRows and ReadRowsOf: each scan of the period, without live series unless the list keeps them
    /// as one entry, run over its entries by `run`, and the rows that the period admits added.
    Result ReadRowsThrough(const ListPeriod& period, KeyList& rows,
                           const std::function<Result(const Scan&, const RowHandler&)>& run) const;
    /// The scans that find the series of ReadSeries.
    std::vector<Scan> SeriesScans(const DayRange& spans, bool carried) const;
    /// The one scan of a list of everything, which leaves out series that its reader expands.
    Scan WholeScan(const ListPeriod& period) const;
    /// Leaves the series out of the scan's entries' own rows, where the list gives a series its days.
    void LeaveOutSeries(Scan& scan) const;
    QStringList ColumnNames(const Scan& scan) const;
    PackedDateTime LastAnnouncedDay(PackedDateTime day) const;
    /// A statement that reads the list's rows in order from the step's key, through an index in its whole order: it
    /// seeks the key, and gives the rows in the index's order. For a grouped list it reads them for that group: all of
    /// them where the key lies in a group before it. With a tally, the rights and the search count each row that they
    /// are asked of in it (TalliedCondition), and no LIMIT bounds the read: the reader stops where the tally says.
    SqlStatement KeyedStatement(const ListPeriod& period, const KeyStep& step, const HeaderColumnSubset& columns,
                                int group = 0, const std::optional<RowTally>& tally = std::nullopt) const;
    /// The same for a list whose index gives its rows by date in order; none where the key lies beyond all of them.
    std::optional<SqlStatement> DatedStatement(const ListPeriod& period, const KeyStep& step,
                                               const HeaderColumnSubset& columns, int group,
                                               const std::optional<RowTally>& tally) const;
    /// KeyedStatement or DatedStatement, as the plan steps.
    std::optional<SqlStatement> StepStatement(const ListPeriod& period, const KeyStep& step,
                                              const HeaderColumnSubset& columns, int group,
                                              const std::optional<RowTally>& tally) const;
    /// The scan's own index, or the plan's for a pass. Empty for a pass over the table.
    std::string_view IndexFor(const Scan& scan) const;
    /// `resume`, where given, is tested before the rights and the candidates: the values of its parameters come
    /// between those of the scan and those of the rights. `condition` stands for the list's, where given.
    std::string ScanSql(const Scan& scan, std::string_view index, const std::string& columns,
                        const SqlCondition& rights, IdMatch ids, const std::string& resume = {},
                        std::optional<std::string_view> condition = std::nullopt) const;
    /// The filter's condition, and for a statement that passes over rows, that they be among the candidates.
    SqlCondition RowCondition() const;
    /// Reads each candidate by its id where there are few, and otherwise passes over the scan's rows.
    Result RunOverCandidates(const Scan& scan, EntryId only, const RowHandler& handle) const;
    /// Reads those entries by their ids, or with none given, all rows of the scan.
    Result Run(const Scan& scan, std::span<const EntryId> ids, const RowHandler& handle) const;
    /// A tally where the rights or the search refuse rows within the statement, or the rest of the list's condition
    /// (`rest`); elsewhere every row comes back, and the reader counts them as they do. `sorted` for a statement that
    /// sorts the rows of a date (RowTally).
    std::optional<RowTally> TallyFor(qint64 through, bool sorted = false, std::string_view rest = {}) const;
    /// With a tally, RowCondition and `rest` within tally(?, id, ...), which counts every row that it is asked of,
    /// refused or not, and lets every row through once the tally has reached its end; without, RowCondition.
    SqlCondition TalliedCondition(const std::optional<RowTally>& tally, std::string_view rest = {}) const;
    /// Runs the statement over its rows, which hold the columns and then the key's. `pass`, when given, sees every
    /// row that comes back first, whether admitted or not; a row that the statement's tally let through unadmitted
    /// goes no further. `reached`, where given, becomes the count at the last row that `pass` let on.
    Result ReadEach(SqlStatement& row, const HeaderColumnSubset& columns, const RowHandler& handle,
                    const PassHandler& pass = {}, const RowTally* tally = nullptr,
                    RowTally::Passing* reached = nullptr) const;
    WhoCatBitSet GroupedMembers(const EntryHeader& entry, Admission admission) const;

    SqlConnection& m_sql;
    const ListTerms& m_terms;
    const ListPlan& m_plan;
    const BoundIds& m_found;
};
