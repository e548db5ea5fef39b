#include "engine/query/RowWindow.h"

#include <limits>

bool RowWindow::Answers(const KeyStep& step) const
{
    if (!m_rows || step.from < m_rows->low || m_rows->high < step.from)
        return false;
    // Every row between the key and the nearest row of the window is in the window too.
    if (step.Take(m_rows->rows))
        return true;
    return step.IsForward() ? m_rows->high == OXKey::Highest() : m_rows->low == OXKey::Lowest();
}

Result RowWindow::Read(const ListState& state, const KeyStep& step, std::optional<int> mostLeftOut, bool& spent)
{
    // Within a pass the caller may have changed entries on the way: they keep out of the rest of it, as they would of
    // a list read whole before.
    const std::vector<EntryId> changed = state.ChangesSinceStamp();

    // The key's own row is read too, so that the window holds every row from the key on.
    KeyStep from = step;
    from.inclusive = true;
    Rows window{step.from, step.from};
    // A count would bring back the entries changed within the pass, so a caller who changes them reads on.
    const int budget = mostLeftOut && changed.empty() ? *mostLeftOut : std::numeric_limits<int>::max();
    KV_TRY(state.Reader().ReadInOrder(*state.period, from, ListReader::RowsPerWindow, changed, window.rows, budget,
                                      spent));
    if (spent) {
        m_rows.reset();
        return Result::Ok;
    }

    const bool reachesEnd = std::ssize(window.rows) < ListReader::RowsPerWindow;
    if (step.IsForward()) {
        window.high = reachesEnd ? OXKey::Highest() : window.rows.back();
    } else {
        window.low = reachesEnd ? OXKey::Lowest() : window.rows.back();
        std::reverse(window.rows.begin(), window.rows.end());
    }
    m_rows = std::move(window);
    return Result::Ok;
}

Result CountStep(const ListState& state, int count, CountedTo& to, KeyList& rows)
{
    const ListReader reader = state.Reader();
    if (state.plan.stepsByKey)
        return reader.ReadKeysInOrder(*state.period, count, to.key, rows, to.ended);
    // Each step ends with the whole of a date.
    std::optional<PackedDateTime> after;
    if (to.key)
        after = to.key->date;
    std::optional<PackedDateTime> last;
    KV_TRY(reader.ReadDatesInOrder(*state.period, after, count, rows, last, to.ended));
    if (last)
        to.key = OXKey::After(*last);
    return Result::Ok;
}
