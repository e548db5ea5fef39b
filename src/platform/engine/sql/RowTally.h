// Counts the rows that a statement passes over, through the SQL function tally(rows, id, admitted).
#pragma once

#include <QtGlobal>

#include <memory>
#include <optional>
#include <unordered_map>

/// A statement whose condition ends in tally(?, id, verdict) lets a row through where it is admitted, and every row
/// once `through` rows have been passed over, so that a reader learns where a stretch of the index ends however few
/// of its rows are admitted, and can stop there. The verdict tells an admitted row (Admitted) from one of the list
/// that the rights refuse (OfTheList) and from one that is none of the list's (Other: its own condition or a search
/// refuses it), so that the rows of the list passed over are counted too. Bound to a statement, which keeps a copy of
/// its own until it is finalised; the copies share the count.
class RowTally {
public:
    /// What the statement's CASE says of a row.
    enum Verdict { Other = 0, OfTheList = 1, Admitted = 2 };

    /// A row that the tally let through.
    struct Passing {
        /// The rows passed over up to this one, this one included, and those of them that meet the list's condition.
        qint64 passed;
        qint64 ofTheList;
        /// False where the row came back only because the count had reached its end.
        bool admitted;
    };

    /// Rows that come back in the order of the index are told apart as they come; a statement that sorts the rows of
    /// one date among themselves tests them all before it hands back the first, so that the tally must keep each row
    /// that it lets through (`sorted`) to tell which came back.
    explicit RowTally(qint64 through, bool sorted = false)
        : m_state(std::make_shared<State>(State{.through = through, .sorted = sorted}))
    {
    }

    /// From which row on every row comes back; it may move while the statement runs.
    void LetThroughFrom(qint64 through) const { m_state->through = through; }
    /// The row of that id, which has just come back; none where the tally did not let that row through last (or, for
    /// a statement that sorts, at all), which a plan that sorted the rows unforeseen would do.
    std::optional<Passing> Find(qint64 id) const
    {
        const State& state = *m_state;
        if (!state.sorted)
            return state.lastId == id ? std::optional(state.last) : std::nullopt;
        const auto found = state.letThrough.find(id);
        return found != state.letThrough.end() ? std::optional(found->second) : std::nullopt;
    }

    /// For the SQL function: counts the row and returns whether it comes back.
    bool Pass(qint64 id, qint64 verdict) const
    {
        State& state = *m_state;
        const bool admitted = verdict == Admitted;
        state.last = {state.last.passed + 1, state.last.ofTheList + (verdict != Other ? 1 : 0), admitted};
        state.lastId = id;
        const bool through = admitted || state.last.passed >= state.through;
        if (through && state.sorted)
            state.letThrough.insert_or_assign(id, state.last);
        return through;
    }

private:
    struct State {
        qint64 through;
        bool sorted;
        /// The last row passed over, and its id.
        Passing last{0, 0, false};
        qint64 lastId = 0;
        /// By id.
        std::unordered_map<qint64, Passing> letThrough;
    };
    std::shared_ptr<State> m_state;
};
