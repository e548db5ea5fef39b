// The rows of one collector, brought up to date with the database on each call.
#pragma once

#include "engine/query/CollectedRows.h"

#include <memory>

/// Keeps the list's terms and series, decides how to read it (ListPlan), and holds its rows in the shape that the
/// plan names. A failed reading leaves the list empty, and it is read anew on the next call.
class CollectedList {
public:
    /// As many rows as sixteen steps of the count.
    static constexpr int MostRowsLeftOut = 16 * RowsPerCountingStep;

    CollectedList();
    ~CollectedList();

    /// Reads no more than has changed since the last call.
    void Update(OXDatabase& database, ListTerms terms, const ListPeriod& period);

    Result Status() const { return m_status; }
    qint64 Revision() const { return m_revision; }
    /// Moves whenever the list is read anew, or emptied by a failure, rather than patched.
    qint64 Reading() const { return m_reading; }
    QString GroupName(int group) const { return m_state.terms->groups.Name(group); }

    /// A list is counted as it is read whole, or else in steps of this many rows of its index, the first as it is read.
    void SetCountingStep(int rows) { m_state.countingStep = std::max(rows, 1); }
    void SetMostRowsLeftOut(int rows) { m_mostLeftOut = std::max(rows, 0); }
    bool IsCounted() const { return m_rows->IsCounted(); }
    /// Counts on for a step; returns whether the count is complete.
    bool CountOn();
    int EstimatedCount() const { return m_rows->EstimatedCount(); }

    /// Count and IndexOf count the rest first, in steps; At only as far as its place, in a list that keeps only ids.
    /// FirstOf reads the entry's own rows where the list is not counted yet.
    std::size_t Count();
    std::size_t IndexOf(const OXKey& key);
    std::optional<OXKey> At(std::size_t index);
    std::optional<OXKey> FirstOf(EntryId id);
    std::optional<OXKey> Step(const KeyStep& step);
    /// Whether a step for a screen has answered short of the count since the count last told more; the revision
    /// moves once it does.
    bool AnsweredShort() const { return m_rows->AnsweredShort(); }
    /// Counts nothing: see CollectedRows::Near.
    std::optional<OXKey> Near(double fraction);

private:
    Result CatchUp(const std::vector<EntryId>& changed, bool newFacts, bool newTerms, bool newPeriod);
    Result ReadSeries();
    Result ReadPeriod();
    Result Patch(const std::vector<EntryId>& changed);
    /// After a call to the rows that went well, keys counted in full are kept as a list read whole; a failure comes
    /// back as it is.
    Result Settle(Result result);
    /// Settles after a call; where it failed, the list is empty and its revision moves.
    bool Answered(Result result);
    void NoteChange();
    /// Makes the index of the occurrences anew over the series, which it reads where they are kept.
    void IndexOccurrences();
    void Clear();

    ListState m_state;
    Result m_status = Result::Ok;
    qint64 m_revision = 0;
    qint64 m_reading = 0;
    int m_mostLeftOut = MostRowsLeftOut;
    std::unique_ptr<CollectedRows> m_rows;
};
