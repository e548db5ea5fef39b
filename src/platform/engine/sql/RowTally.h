// Counts the rows that a statement passes over, through the SQL function tally(rows, id, admitted).
#pragma once

#include <QtGlobal>

#include <memory>
#include <unordered_map>

/// A statement whose condition ends in tally(?, id, admitted) lets a row through where it is admitted, and every row
/// once `through` rows have been passed over, so that a reader learns where a stretch of the index ends however few
/// of its rows are admitted, and can stop there. Bound to a statement, which keeps a copy of its own until it is
/// finalised; the copies share the count.
class RowTally {
public:
    /// A row that the tally let through.
    struct Passing {
        /// The rows passed over up to this one, this one included.
        qint64 passed;
        /// False where the row came back only because the count had reached its end.
        bool admitted;
    };

    explicit RowTally(qint64 through)
        : m_state(std::make_shared<State>(State{.through = through}))
    {
    }

    /// From which row on every row comes back; it may move while the statement runs.
    void LetThroughFrom(qint64 through) const { m_state->through = through; }
    /// The row of that id that came back. A statement that sorts the rows of one date tests them all before it
    /// hands back the first, so the rows come back in another order than they were counted in.
    const Passing* Find(qint64 id) const
    {
        const auto found = m_state->letThrough.find(id);
        return found != m_state->letThrough.end() ? &found->second : nullptr;
    }

    /// For the SQL function: counts the row and returns whether it comes back.
    bool Pass(qint64 id, bool admitted) const
    {
        State& state = *m_state;
        ++state.passed;
        const bool through = admitted || state.passed >= state.through;
        if (through)
            state.letThrough.insert_or_assign(id, Passing{state.passed, admitted});
        return through;
    }

private:
    struct State {
        qint64 passed = 0;
        qint64 through;
        /// By id.
        std::unordered_map<qint64, Passing> letThrough;
    };
    std::shared_ptr<State> m_state;
};
