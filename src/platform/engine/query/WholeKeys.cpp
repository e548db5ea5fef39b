#include "engine/query/WholeKeys.h"

#include "engine/query/KeyStep.h"

WholeKeys::WholeKeys(const ListState& state, KeyList keys)
    : KeptKeys(std::move(keys))
    , m_state(state)
{
}

Result WholeKeys::Read()
{
    m_keys = m_state.NewKeys();
    KV_TRY(m_state.Reader().ReadRows(*m_state.period, NoEntry, m_keys));
    m_keys.Append(m_state.SeriesRows());
    SortKeys();
    return Result::Ok;
}

Result WholeKeys::Patch(const std::vector<EntryId>& changed, bool& moved)
{
    const bool lostRows = DropRowsOf(m_keys, changed);
    const auto keptKeys = static_cast<std::ptrdiff_t>(m_keys.Size());
    KV_TRY(ReadRowsOf(m_state, changed, m_keys));
    m_keys.Append(m_state.SeriesRows(m_state.series.size() - m_state.newSeries));
    MergeFrom(keptKeys);
    moved = lostRows || static_cast<std::ptrdiff_t>(m_keys.Size()) > keptKeys;
    return Result::Ok;
}

Result WholeKeys::Step(const KeyStep& step, std::optional<OXKey>& row)
{
    row = step.Nearer(step.Take(m_keys), m_state.occurrences.Step(step));
    return Result::Ok;
}

void WholeKeys::MergeFrom(std::ptrdiff_t sorted)
{
    m_keys.Visit([sorted](auto& keys) {
        std::sort(keys.begin() + sorted, keys.end());
        std::inplace_merge(keys.begin(), keys.begin() + sorted, keys.end());
    });
}

void WholeKeys::SortKeys()
{
    // A scan through an index on the sort key gives its rows in order, and the occurrences of series come after
    // them, so only the rest needs sorting. Keys are unique, so the order needs no stable sort either.
    const auto sorted = m_keys.Visit([](const auto& keys) -> std::ptrdiff_t {
        return std::is_sorted_until(keys.begin(), keys.end()) - keys.begin();
    });
    if (sorted != static_cast<std::ptrdiff_t>(m_keys.Size()) && IsSortedInGroups()) {
        MoveIntoGroups(m_keys);
        return;
    }
    MergeFrom(sorted);
}

bool WholeKeys::IsSortedInGroups() const
{
    return m_state.terms->groups.GetGrouping() != Grouping::None && m_keys.Visit([](const auto& keys) {
        return std::is_sorted(keys.begin(), keys.end(),
                              [](const auto& left, const auto& right) { return left.CompareInGroup(right) < 0; });
    });
}
