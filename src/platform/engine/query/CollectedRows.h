// The rows of one collector, kept sorted in memory and patched as entries change.
#pragma once

#include "engine/query/ListReader.h"
#include "engine/query/OXDateIndex.h"

#include <limits>

/// A list that an index gives in its order is read a screen at a time from the index, and counted in steps; until it
/// is counted, it holds the rows counted so far and the screen last read. Every other list is read whole.
class CollectedRows {
public:
    static constexpr int RowsPerCountingStep = 4096;
    /// As many rows as sixteen steps of the count.
    static constexpr int MostRowsLeftOut = 16 * RowsPerCountingStep;

    /// Reads no more than has changed since the last call. After a failure the list is empty, and is read anew.
    void Update(OXDatabase& database, ListTerms terms, const ListPeriod& period);

    Result Status() const { return m_status; }
    qint64 Revision() const { return m_revision; }
    QString GroupName(int group) const { return m_terms->groups.Name(group); }

    /// A list is counted as it is read whole, or else as soon as it is read if it has no more rows than one step.
    void SetCountingStep(int rows) { m_countingStep = std::max(rows, 1); }
    void SetMostRowsLeftOut(int rows) { m_mostLeftOut = std::max(rows, 0); }
    bool IsCounted() const { return !m_ordered || m_counted; }
    /// Counts on for up to that many rows; returns whether the count is complete.
    bool CountOn(int rows = std::numeric_limits<int>::max());
    bool CountStep() { return CountOn(m_countingStep); }
    /// The number of keys, or while they are not all counted, a guess.
    int EstimatedCount() const;

    /// These count the rest first. Where the period expands lazily, they see only the first row of each series.
    std::size_t Count();
    /// The number of rows before the key.
    std::size_t IndexOf(const OXKey& key);
    std::optional<OXKey> At(std::size_t index);
    std::optional<OXKey> FirstOf(EntryId id);
    std::optional<OXKey> Step(const KeyStep& step);

private:
    /// Rows read in order around the place of the last step outside it: every row of the list from `low` to `high`.
    struct Window {
        OXKey low;
        OXKey high;
        std::vector<OXKey> rows;
    };

    Result CatchUp(OXDatabase& database, const std::vector<EntryId>& changed, bool newTerms, bool newPeriod);
    Result ReadSeries(const ListReader& reader);
    Result ReadPeriod(const ListReader& reader);
    Result Patch(const ListReader& reader, const std::vector<EntryId>& changed);
    /// Patch for a list that keeps only the ids of its rows.
    Result PatchIds(const ListReader& reader, const std::vector<EntryId>& changed);
    /// Patch's end for a list that is being counted.
    void PatchUncounted(std::ptrdiff_t keptKeys, std::size_t keptSeries);
    /// Sorts the keys from that place on into those before it.
    void MergeFrom(std::ptrdiff_t sorted);
    void SortKeys();
    /// Whether the keys are in order but for their groups, as an index gives the rows of a grouped list.
    bool IsSortedInGroups() const;
    void MoveIntoGroups();
    void NoteChange();
    void Clear();

    /// Where the list keeps only its ids: the key of the row at that place, and the places of keys.
    std::optional<OXKey> KeyAt(std::size_t index);
    std::size_t IdsBefore(const OXKey& key);
    /// Within a pass, leaves out the ids of the entries changed since the list was brought up to date.
    void DropChangedIds();
    Result InsertIds(const KeyList& rows);

    Result CountOn(const ListReader& reader, int rows);
    void FinishCounting();
    bool WindowAnswers(const KeyStep& step) const;
    /// Sets `spent`, and keeps no window, where the rows of the window lie too far apart in the index.
    Result ReadWindow(const KeyStep& step, bool& spent);

    OXDatabase* m_database = nullptr;
    std::optional<ListTerms> m_terms;
    std::optional<ListPeriod> m_period;
    qint64 m_stamp = 0;
    Result m_status = Result::Ok;
    qint64 m_revision = 0;

    /// Those that meet these days, which reach beyond the period, so that turning a page seldom reads them again.
    std::vector<ListedSeries> m_series;
    DayRange m_seriesDays{PackedDateTime::Latest(), PackedDateTime()}; ///< None until they are read.
    /// Whether they also hold the series before those days whose oldest open day the list carries forward.
    bool m_seriesCarried = false;
    KeyList m_keys;
    OXDateIndex m_occurrences;

    // A list read in order, while it is being counted: m_keys holds the rows up to m_countedTo, without series.
    bool m_ordered = false;
    bool m_counted = true;
    int m_countingStep = RowsPerCountingStep;
    /// Beyond this it is cheaper to count the list: a grouped list passes over the other groups' rows, and a group
    /// that few entries have, or none, would take a pass over much of the index for each screen.
    int m_mostLeftOut = MostRowsLeftOut;
    std::optional<OXKey> m_countedTo;
    std::vector<OXKey> m_seriesRows; ///< Join m_keys when the count is complete.
    std::optional<Window> m_window;
    int m_guess = 0;

    /// A list read in order with one row for each entry keeps the ids of its rows in their order, in place of their
    /// keys: a fifth of the memory. A row's key is read by its id where a place is asked, and steps read the index.
    bool m_keepsIds = false;
    std::vector<EntryId> m_ids;
    struct Place {
        std::size_t index;
        OXKey key;
    };
    std::optional<Place> m_lastPlace; ///< The last key read by its place.
    qint64 m_droppedTo = 0;           ///< The change stamp up to which DropChangedIds has left out changed entries.
};
