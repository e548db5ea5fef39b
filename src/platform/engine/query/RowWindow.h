// What the two shapes of a list read in order share: the rows around the last step, and a step of the count.
#pragma once

#include "engine/query/CollectedRows.h"
#include "engine/query/KeyStep.h"

/// Rows read in order around the places of the last two steps outside them: every row of the list from `low` to
/// `high`, for each. A pane that has jumped steps on from its first row and back from it, and keeps both.
class RowWindow {
public:
    /// Whether the rows read answer the step.
    bool Answers(const KeyStep& step) const { return Answers(m_rows, step) || Answers(m_earlier, step); }
    /// Whether the step starts within a read that stopped short, beyond its last row: the answer lies beyond it.
    bool FallsShort(const KeyStep& step) const { return FallsShort(m_rows, step) || FallsShort(m_earlier, step); }
    std::optional<OXKey> Take(const KeyStep& step) const;
    /// Reads the rows from the step's key on. Where `mostLeftOut` is given and the read passes over more rows that it
    /// leaves out, it stops short and sets `spent`: it keeps the rows up to where it stopped, which answer the steps
    /// before it, and the list is cheaper to count than to read on.
    Result Read(const ListState& state, const KeyStep& step, std::optional<int> mostLeftOut, bool& spent);
    /// Where the step falls short of a read that stopped short, reads on from where it stopped, leaving out no more
    /// than `mostLeftOut` rows again, and keeps the rows with those read before.
    Result ReadOn(const ListState& state, const KeyStep& step, int mostLeftOut);
    void Clear()
    {
        m_rows.reset();
        m_earlier.reset();
    }
    /// Whether a change of those entries (sorted), whose rows are now those given, may change what the window holds.
    bool Meets(const std::vector<EntryId>& changed, const std::vector<OXKey>& rows) const;
    /// What the reads so far passed over, of the list's rows and of those kept, for an estimate of the list
    /// (EstimateFromSteps).
    const PassedOver& Passed() const { return m_passed; }

private:
    struct Rows {
        OXKey low;
        OXKey high;
        std::vector<OXKey> rows;
        /// The way it was read, and whether it stopped short at its far end, which is not the list's.
        Direction direction = Direction::Forward;
        bool spent = false;
    };
    static bool Answers(const std::optional<Rows>& rows, const KeyStep& step);
    static bool FallsShort(const std::optional<Rows>& rows, const KeyStep& step);
    static bool Meets(const std::optional<Rows>& rows, const std::vector<EntryId>& changed,
                      const std::vector<OXKey>& now);

    std::optional<Rows> m_rows;    ///< The last read.
    std::optional<Rows> m_earlier; ///< The one before it.
    PassedOver m_passed;
};

/// What the steps since the last change have told a caller: the span of keys from their starts to their rows, and the
/// ids of those rows. A change of entries that held none of those rows and now have none in that span leaves every
/// answer as it was, so that a pane need not read its rows again after a change that it does not show.
class StepsTold {
public:
    void Note(const KeyStep& step, const std::optional<OXKey>& row);
    /// Whether a change of those entries (sorted), whose rows are now those given, may change an answer told.
    bool Meets(const std::vector<EntryId>& changed, const std::vector<OXKey>& rows) const;
    void Clear() { *this = {}; }

private:
    std::optional<OXKey> m_low;
    std::optional<OXKey> m_high;
    std::vector<EntryId> m_ids;
    bool m_tooMany = false;
};

/// Where a count in steps has come to: the last row of the index that it passed over, taken or not.
struct CountedTo {
    std::optional<OXKey> key;
    bool ended = false;
    /// The rows of the index that the steps have passed over, before the rights and the search, and the rows that
    /// they took: the share of the index that the list keeps.
    qint64 passed = 0;
    qint64 taken = 0;
};

/// The rows of a list being counted: the `counted` rows, and for the rest of the index, as the plan estimates the
/// list's entries before the rights and the search, the share that the steps so far have kept, or while they have
/// passed over none of the list's rows, the share that the windows `read` kept. So for a user who may see few
/// entries of a shared file, or after a search, the scroll bar is about as long as the list.
qint64 EstimateFromSteps(const ListState& state, const CountedTo& to, qint64 counted, const PassedOver& read);

/// Counts on for up to that many rows of the index, into `rows`. Every step passes over at least one row.
Result ReadCountingStep(const ListState& state, int count, CountedTo& to, KeyList& rows);

/// The first of the entry's rows in the list, read by its id, but for series; none where the list does not admit it.
Result FirstRowOf(const ListState& state, EntryId id, std::optional<OXKey>& key);
/// The row at the key, or else the nearest one after it, or before it at the list's end, as far as a screen's steps
/// tell it (KeyStep::soFar): none where they do not tell yet.
Result NearestRow(CollectedRows& rows, const OXKey& key, std::optional<OXKey>& row);
/// The row of a sample at the key: the key itself while its entry still has that row, found by its id, so that no
/// step reads the index from it (which, where the window is spent, would count the rest of the list); otherwise the
/// nearest row, as NearestRow finds it.
Result SampledRow(const ListState& state, CollectedRows& rows, const OXKey& key, std::optional<OXKey>& row);

/// The keys of a sample of the list's rows, in its order: the rows of some thousands of entries spread evenly over
/// the ids in use, or over the entries that a search found. They tell where a fraction of a list lies that is not yet
/// counted as far, at the cost of looking those entries up.
class ListSample {
public:
    /// The key of the sampled row at about that fraction of the list; none where the sample holds no row. The sample
    /// is taken at the first call and kept for the list as it was read: a changed entry's key still lies near its
    /// place, and stepping from it finds a row of the list as it is.
    Result KeyNear(const ListState& state, double fraction, std::optional<OXKey>& key);

private:
    /// Takes the sample, where it is not taken yet.
    Result Take(const ListState& state);

    std::optional<std::vector<OXKey>> m_keys;
};
