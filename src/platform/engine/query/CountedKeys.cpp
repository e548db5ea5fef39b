#include "engine/query/CountedKeys.h"

#include <limits>

CountedKeys::CountedKeys(const ListState& state, int mostLeftOut)
    : m_state(state)
    , m_mostLeftOut(mostLeftOut)
{
}

Result CountedKeys::Read()
{
    m_keys = m_state.NewKeys();
    m_seriesRows = m_state.SeriesRows();
    return Result::Ok;
}

int CountedKeys::EstimatedCount() const
{
    const auto counted = static_cast<int>(m_keys.Size() + m_seriesRows.size());
    return m_counted ? counted : std::max<qint64>(counted, m_state.plan.estimate);
}

Result CountedKeys::CountOn(int rows)
{
    if (m_counted)
        return Result::Ok;
    KV_TRY(CountStep(m_state, rows, m_countedTo, m_keys));
    if (m_countedTo.ended)
        FinishCounting();
    return Result::Ok;
}

void CountedKeys::FinishCounting()
{
    // A grouped list's rows were counted in the index's order, each group's in its own order among them.
    if (m_state.terms->groups.GetGrouping() != Grouping::None)
        MoveIntoGroups(m_keys);
    const auto counted = static_cast<std::ptrdiff_t>(m_keys.Size());
    m_keys.Append(m_seriesRows);
    m_keys.Visit([counted](auto& keys) { std::inplace_merge(keys.begin(), keys.begin() + counted, keys.end()); });
    m_seriesRows.clear();
    m_window.Clear();
    m_counted = true;
}

Result CountedKeys::Step(const KeyStep& step, std::optional<OXKey>& row)
{
    if (!m_counted && !m_window.Answers(step)) {
        bool spent = false;
        KV_TRY(m_window.Read(m_state, step, m_mostLeftOut, spent));
        if (spent)
            KV_TRY(CountOn(std::numeric_limits<int>::max()));
    }
    if (m_counted) {
        row = step.Nearer(step.Take(m_keys), m_state.occurrences.Step(step));
        return Result::Ok;
    }
    row = step.Nearer(step.Nearer(m_window.Take(step), step.Take(m_seriesRows)), m_state.occurrences.Step(step));
    return Result::Ok;
}

Result CountedKeys::Near(double fraction, std::optional<OXKey>& key)
{
    if (m_counted)
        return KeptKeys::Near(fraction, key);
    key.reset();
    std::optional<OXKey> sampled;
    KV_TRY(m_sample.KeyNear(m_state, fraction, sampled));
    if (sampled)
        KV_TRY(NearestRow(*this, *sampled, key));
    return Result::Ok;
}

Result CountedKeys::Patch(const std::vector<EntryId>& changed, bool& moved)
{
    const auto isChanged = ChangedTest(changed);
    m_keys.Visit([&](auto& keys) { std::erase_if(keys, [&](const auto& key) { return isChanged(key.id); }); });
    std::erase_if(m_seriesRows, [&](const OXKey& key) { return isChanged(key.id); });
    const auto keptKeys = static_cast<std::ptrdiff_t>(m_keys.Size());
    const ListReader reader = m_state.Reader();
    for (const EntryId id : changed)
        KV_TRY(reader.ReadRows(*m_state.period, id, m_keys));

    // Rows beyond those counted are read when the count comes to them. Until then the keys are in the order in
    // which the index gives them, which only a grouped list tells from its own.
    const std::optional<OXKey>& countedTo = m_countedTo.key;
    m_keys.Visit([&](auto& keys) {
        const auto beyond = [&](const auto& key) {
            if (!countedTo)
                return true;
            OXKey sameGroup = *countedTo;
            sameGroup.group = key.group;
            return CompareKeys(sameGroup, key) < 0;
        };
        keys.erase(std::remove_if(keys.begin() + keptKeys, keys.end(), beyond), keys.end());
        std::sort(keys.begin() + keptKeys, keys.end(), IndexOrder());
        std::inplace_merge(keys.begin(), keys.begin() + keptKeys, keys.end(), IndexOrder());
    });

    const auto keptRows = std::ssize(m_seriesRows);
    const std::vector<OXKey> added = m_state.SeriesRows(m_state.series.size() - m_state.newSeries);
    m_seriesRows.insert(m_seriesRows.end(), added.begin(), added.end());
    std::inplace_merge(m_seriesRows.begin(), m_seriesRows.begin() + keptRows, m_seriesRows.end());

    // Any of the changed entries may lie among the rows not yet counted, where a pane may show it.
    m_window.Clear();
    moved = true;
    return Result::Ok;
}
