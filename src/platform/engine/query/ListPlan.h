// How a list is read, decided once for each reading of it.
#pragma once

#include <QtGlobal>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class SqlConnection;
struct CoveringIndex;
struct ListTerms;
class ListPeriod;

/// What the plan needs to know of the file. ReadFileFacts reads it in a few short statements.
struct FileFacts {
    /// An estimate of the entries in the file, and of those that meet the list's condition (before the rights and
    /// any search), from a sample of the ids.
    qint64 entries = 0;
    qint64 ofTheKind = 0;
    /// The lowest and the highest id in use; a list is sampled from the ids between them.
    qint64 lowestId = 0;
    qint64 highestId = -1;
    /// Whether an entry of the list's kind has a sort key with a character from U+E000 on, which an index sorts
    /// otherwise than the list does.
    bool keysOutOfIndexOrder = false;
    /// The covering indexes that the file holds with all of their columns, by name.
    std::vector<std::string_view> indexes;

    bool Has(const CoveringIndex& index) const;
};

/// How the rows of the list are kept: all of them read at once, or read a screen at a time in order from an index
/// and counted in steps, keeping the counted rows' keys, or for a list of one row for each entry only their ids.
enum class RowShape { Whole, CountedKeys, CountedIds };

struct ListPlan {
    RowShape shape = RowShape::Whole;
    /// Where the list is read in order: the index that gives its rows in the list's order.
    const CoveringIndex* ordered = nullptr;
    /// Whether that index holds the list's whole order (key, date, id), so that a count steps on from any row; an
    /// index that gives only the dates in order ends each step with the whole of a date.
    bool stepsByKey = false;
    /// The index through which a scan of the list's rows goes (but those of the to-do list's overdue rows and the
    /// upcoming list's, which have indexes of their own): for a range of days the index of the dates, and otherwise
    /// one that holds the list's kind and every column that it reads. None for a scan of the table.
    const CoveringIndex* scanIndex = nullptr;
    /// Whether the entries that a search has found are so few that a list read whole looks them up by their ids,
    /// rather than passing over the rows and refusing the others.
    bool foundByIds = false;
    /// Whether the file has the indexes of the series' spans, or the series are tested in the table.
    bool seriesIndexed = false;
    /// Whether a step of the count seeks the index of the types by the list's type alone and tests the rest of its
    /// condition in the tally, so that a step passes over about its rows of the index, whatever the condition refuses:
    /// for a list whose condition refuses long runs of its type's rows (ListDefinition::refusesRunsOfItsType).
    bool stepsTestTheRest = false;
    /// An estimate of the list's rows, for a scroll bar until the list is counted and for the room that it takes.
    qint64 estimate = 0;

    bool operator==(const ListPlan&) const = default;
};

/// The facts of one open file that do not depend on a list, and for each list's condition its share of the entries,
/// as last read: a list reads them again only where the file's schema has changed since, or many entries have.
class KnownFileFacts {
public:
    /// The facts for a list of that condition, read from the file where those known are out of date.
    FileFacts For(SqlConnection& sql, const std::string& condition, qint64 stamp);

private:
    std::optional<qint64> m_schema;
    qint64 m_stamp = 0;
    FileFacts m_file;
    std::map<std::string, qint64, std::less<>> m_ofTheKind;
};

ListPlan PlanList(const ListTerms& terms, const ListPeriod& period, const FileFacts& facts);
/// The file's facts for the list, at the change stamp given, from those known of the file where they serve.
FileFacts ReadFileFacts(SqlConnection& sql, const ListTerms& terms, KnownFileFacts& known, qint64 stamp);
/// Reads again what a change of entries may change: whether keys lie out of the index's order.
void ReadChangingFacts(SqlConnection& sql, const ListTerms& terms, FileFacts& facts);
