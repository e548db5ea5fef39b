// What the two shapes of a list read in order share: the rows around the last step, and a step of the count.
#pragma once

#include "engine/query/CollectedRows.h"
#include "engine/query/KeyStep.h"

/// Rows read in order around the place of the last step outside it: every row of the list from `low` to `high`.
class RowWindow {
public:
    /// Whether the rows read answer the step.
    bool Answers(const KeyStep& step) const;
    std::optional<OXKey> Take(const KeyStep& step) const { return m_rows ? step.Take(m_rows->rows) : std::nullopt; }
    /// Reads the rows from the step's key on. Where `mostLeftOut` is given and the read passes over more rows that it
    /// leaves out, it keeps none and sets `spent`: the list is then cheaper to count.
    Result Read(const ListState& state, const KeyStep& step, std::optional<int> mostLeftOut, bool& spent);
    void Clear() { m_rows.reset(); }

private:
    struct Rows {
        OXKey low;
        OXKey high;
        std::vector<OXKey> rows;
    };
    std::optional<Rows> m_rows;
};

/// Where a count in steps has come to: the last row of the index that it passed over, taken or not.
struct CountedTo {
    std::optional<OXKey> key;
    bool ended = false;
};

/// Counts on for up to that many rows of the index, into `rows`. Every step passes over at least one row.
Result CountStep(const ListState& state, int count, CountedTo& to, KeyList& rows);
