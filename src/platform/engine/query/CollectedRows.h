// The rows of one list, kept in memory in one of three shapes and patched as entries change.
#pragma once

#include "engine/query/KeyList.h"
#include "engine/query/ListReader.h"
#include "engine/query/OXDateIndex.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

class OXDatabase;
struct KeyStep;

inline constexpr int RowsPerCountingStep = 4096;

/// What every shape of a list's rows reads from: the list's terms, its period and plan, and the series that meet
/// it, as CollectedList last brought them up to date.
struct ListState {
    OXDatabase* database = nullptr;
    std::optional<ListTerms> terms;
    std::optional<ListPeriod> period;
    /// What the plan was decided from.
    FileFacts facts;
    ListPlan plan;
    /// The entries that the filter's search found, if any, made from its answer at each update.
    BoundIds found;
    /// The change stamp up to which the rows have taken in every change.
    qint64 stamp = 0;
    /// The rows of the index that a step of the count passes over, each step its own short read of the file.
    int countingStep = RowsPerCountingStep;

    /// Those that meet these days, which reach beyond the period, so that turning a page seldom reads them again.
    std::vector<ListedSeries> series;
    DayRange seriesDays{PackedDateTime::Latest(), PackedDateTime()}; ///< None until they are read.
    /// Whether they also hold the series before those days whose oldest open day the list carries forward.
    bool seriesCarried = false;
    /// How many series at the end of `series` the last patch read again.
    std::size_t newSeries = 0;
    /// Where the period expands lazily, its series' occurrences, worked out a week at a time as the caller steps.
    OXDateIndex occurrences;

    ListReader Reader() const;
    /// An empty list of keys in the form that the list's order takes: narrow where it sorts by neither text nor number.
    KeyList NewKeys() const;
    /// The rows of the series added to `series` from that place on.
    std::vector<OXKey> SeriesRows(std::size_t from = 0) const;
    /// The entries changed since the rows took in every change, sorted.
    std::vector<EntryId> ChangesSinceStamp() const;
};

/// Whether an id is among the changed ones, which are sorted. A patch asks it of every row of the list, and most ids
/// lie outside the changed ones' span, which is tested first: a search for each of a million rows would cost more
/// than the rest of the patch.
inline auto ChangedTest(const std::vector<EntryId>& changed)
{
    const EntryId lowest = changed.empty() ? NoEntry : changed.front();
    const EntryId highest = changed.empty() ? NoEntry : changed.back();
    return [&changed, lowest, highest](EntryId id) {
        return id >= lowest && id <= highest && std::binary_search(changed.begin(), changed.end(), id);
    };
}

/// The first steps of every shape's patch: the rows of the changed entries (sorted) taken out of `keys`, which says
/// whether any went, and the rows that they have in the list now appended to `rows`, for the shape to place.
bool DropRowsOf(KeyList& keys, const std::vector<EntryId>& changed);
Result ReadRowsOf(const ListState& state, const std::vector<EntryId>& changed, KeyList& rows);

/// Moves keys in IndexOrder, as an index gives the rows of a grouped list, into their groups.
void MoveIntoGroups(KeyList& keys);

/// One shape of a list's rows. Each call returns how its reading went: after a failure CollectedList empties the list
/// and reads it anew. A shape that reads in order answers every call before it is counted, counting first
/// where it must.
class CollectedRows {
public:
    virtual ~CollectedRows() = default;

    /// Starts the list anew: a list read whole reads every row here; a counted one starts empty, and its rows come with
    /// its steps (CountOn), the first of them as the list is read.
    virtual Result Read() = 0;
    /// Takes in the changed entries (sorted), and sets `moved` where the rows shown may have changed.
    virtual Result Patch(const std::vector<EntryId>& changed, bool& moved) = 0;

    virtual bool IsCounted() const = 0;
    /// Counts on for up to that many rows.
    virtual Result CountOn(int rows) = 0;
    /// Counts the rest in steps of the state's counting step, so that no read keeps writers waiting for long.
    Result CountRest(const ListState& state);
    /// The rows counted, or while they are not all counted, an estimate of all of them (EstimateFromSteps).
    virtual int EstimatedCount() const = 0;
    /// Whether At can tell the row at that place before the count is complete: the rows counted so far are the
    /// list's first rows, in its order, and reach beyond it.
    virtual bool Places(std::size_t /*index*/) const { return IsCounted(); }

    /// These four need the list counted, but for At where Places holds. Where the period expands lazily, they see only
    /// the first row of each series.
    virtual std::size_t Count() = 0;
    /// The number of rows before the key.
    virtual Result IndexOf(const OXKey& key, std::size_t& index) = 0;
    virtual Result At(std::size_t index, std::optional<OXKey>& key) = 0;
    virtual Result FirstOf(EntryId id, std::optional<OXKey>& key) = 0;

    virtual Result Step(const KeyStep& step, std::optional<OXKey>& row) = 0;
    /// Whether a step for a screen (KeyStep::soFar) has answered short of the count, none where a row may lie beyond
    /// the rows read and counted so far, since the count last told more.
    bool AnsweredShort() const { return m_answeredShort; }
    /// Whether the count has told more since such a step: the screen is then read again. Asks it once.
    bool TakeToldMore() { return std::exchange(m_toldMore, false); }

    /// The keys of a shape that keeps them once it is counted, in the list's order, for a list read whole to hold
    /// from then on; none from the other shapes, or before the count is complete.
    virtual std::optional<KeyList> TakeCountedKeys() { return std::nullopt; }

    /// A row at about that fraction of the list (0 its first row, 1 its last), without counting it: a list counted
    /// whole answers its row there, a list of ids the row there where its counted ids reach the place, and otherwise
    /// a list gives one near it from a sample of the list (ListSample).
    virtual Result Near(double fraction, std::optional<OXKey>& key);

protected:
    void NoteAnsweredShort() { m_answeredShort = true; }
    /// After a step of the count that took rows, or ended it.
    void NoteCountedMore()
    {
        if (std::exchange(m_answeredShort, false))
            m_toldMore = true;
    }

private:
    bool m_answeredShort = false;
    bool m_toldMore = false;
};

/// The place of that fraction among so many rows.
std::size_t PlaceOf(double fraction, qint64 rows);

/// The shapes that keep their keys in memory, which answer places from them.
class KeptKeys : public CollectedRows {
public:
    std::size_t Count() override { return m_keys.Size(); }
    Result IndexOf(const OXKey& key, std::size_t& index) override;
    Result At(std::size_t index, std::optional<OXKey>& key) override;
    Result FirstOf(EntryId id, std::optional<OXKey>& key) override;

protected:
    KeptKeys() = default;
    explicit KeptKeys(KeyList keys)
        : m_keys(std::move(keys))
    {
    }

    KeyList m_keys;
};
