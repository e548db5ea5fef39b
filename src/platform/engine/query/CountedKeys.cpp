#include "engine/query/CountedKeys.h"

#include <algorithm>
#include <cmath>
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
    if (m_counted)
        return counted;
    // The series, which the steps leave out, are all in memory, and counted.
    const qint64 estimate = EstimateFromSteps(m_state, m_countedTo, counted, m_window.Passed());
    return static_cast<int>(std::clamp<qint64>(estimate, counted, std::numeric_limits<int>::max()));
}

Result CountedKeys::CountOn(int rows)
{
    if (m_counted)
        return Result::Ok;
    const std::size_t before = m_keys.Size();
    KV_TRY(ReadCountingStep(m_state, rows, m_countedTo, m_keys));
    // Room for the list's keys and its series once the first step that takes any tells of them: a list that doubled
    // its room as the keys came would have each larger block mapped afresh and its pages faulted in, some twice the
    // list's own. Never more than the plan's estimate, which is of the entries before the rights and the search; and
    // room that the keys never reach is never faulted in, since a block of that size is mapped apart.
    if (before == 0 && m_keys.Size() > 0 && !m_countedTo.ended) {
        const auto counted = static_cast<qint64>(m_keys.Size());
        const qint64 estimate = std::clamp<qint64>(EstimateFromSteps(m_state, m_countedTo, counted, m_window.Passed()),
                                                   counted, std::max(m_state.plan.estimate, counted));
        m_keys.Reserve(static_cast<std::size_t>(estimate) + m_seriesRows.size());
    }
    if (m_countedTo.ended)
        FinishCounting();
    // A grouped list's rows counted answer a screen only once they are in their groups.
    const bool grouped = m_state.terms->groups.GetGrouping() != Grouping::None;
    if (m_counted || (!grouped && m_keys.Size() > before))
        NoteCountedMore();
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

std::optional<KeyList> CountedKeys::TakeCountedKeys()
{
    if (!m_counted)
        return std::nullopt;
    return std::move(m_keys);
}

Result CountedKeys::Step(const KeyStep& step, std::optional<OXKey>& row)
{
    if (!m_counted && !m_window.Answers(step)) {
        // A screen's step passes over no more rows than a step of the count, going on where the last read stopped.
        const int mostLeftOut = step.soFar ? std::min(m_mostLeftOut, m_state.countingStep) : m_mostLeftOut;
        bool spent = false;
        if (step.soFar && m_window.FallsShort(step))
            KV_TRY(m_window.ReadOn(m_state, step, mostLeftOut));
        else
            KV_TRY(m_window.Read(m_state, step, mostLeftOut, spent));
        if (step.soFar && !m_window.Answers(step))
            return StepSoFar(step, row);
        // Otherwise each step beyond the rows read would pass over as many again: the list is counted instead.
        if (spent && !step.soFar)
            KV_TRY(CountRest(m_state));
    }
    if (m_counted) {
        row = step.Nearer(step.Take(m_keys), m_state.occurrences.Step(step));
        return Result::Ok;
    }
    row = step.Nearer(step.Nearer(m_window.Take(step), step.Take(m_seriesRows)), m_state.occurrences.Step(step));
    m_told.Note(step, row);
    return Result::Ok;
}

Result CountedKeys::StepSoFar(const KeyStep& step, std::optional<OXKey>& row)
{
    // The rows counted are every row of the list up to where the count has come, in its order where it has no
    // groups; so are the series' rows and their occurrences everywhere. A grouped list's counted rows are not yet in
    // their groups.
    row.reset();
    const std::optional<OXKey>& countedTo = m_countedTo.key;
    if (countedTo && m_state.terms->groups.GetGrouping() == Grouping::None) {
        const std::optional<OXKey> nearest =
            step.Nearer(step.Nearer(step.Take(m_keys), step.Take(m_seriesRows)), m_state.occurrences.Step(step));
        const bool told = step.IsForward() ? nearest && !(*countedTo < *nearest) : !(*countedTo < step.from);
        if (told) {
            row = nearest;
            m_told.Note(step, row);
            return Result::Ok;
        }
    }
    NoteAnsweredShort();
    return Result::Ok;
}

Result CountedKeys::FirstOf(EntryId id, std::optional<OXKey>& key)
{
    if (m_counted)
        return KeptKeys::FirstOf(id, key);
    KV_TRY(FirstRowOf(m_state, id, key));
    for (const OXKey& row : m_seriesRows) {
        if (row.id == id && (!key || row < *key))
            key = row;
    }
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
        return SampledRow(m_state, *this, *sampled, key);
    // A sample that holds none of the list's rows, as of a list whose entries lie between the ids sampled: the row
    // at the place among those counted, or the last of them.
    if (m_keys.Size() == 0)
        return Result::Ok;
    if (m_state.terms->groups.GetGrouping() == Grouping::None) {
        key = m_keys.At(std::min(PlaceOf(fraction, EstimatedCount()), m_keys.Size() - 1));
        return Result::Ok;
    }
    // A grouped list's rows counted so far are each group's first rows, so many of each as its share of the rows
    // passed over: the group at the fraction of the list is the one at that fraction of them, and within it the
    // place is its row counted there, or else its last one counted. Such a list is small, or the sample would have
    // met it.
    std::vector<OXKey> counted;
    counted.reserve(m_keys.Size());
    for (std::size_t index = 0; index < m_keys.Size(); ++index)
        counted.push_back(m_keys.At(index));
    std::sort(counted.begin(), counted.end());
    const double wanted = std::clamp(fraction, 0.0, 1.0) * static_cast<double>(counted.size());
    auto group = counted.begin();
    while (true) {
        const auto end =
            std::find_if(group, counted.end(), [&](const OXKey& row) { return row.group != group->group; });
        if (end == counted.end() || static_cast<double>(end - counted.begin()) > wanted) {
            const auto rows = static_cast<double>(end - group);
            const double share = rows / static_cast<double>(counted.size());
            const double within = (wanted - static_cast<double>(group - counted.begin())) / rows;
            const std::size_t place = PlaceOf(within, std::llround(share * EstimatedCount()));
            key = *(group + static_cast<std::ptrdiff_t>(std::min(place, static_cast<std::size_t>(rows) - 1)));
            return Result::Ok;
        }
        group = end;
    }
}

Result CountedKeys::Patch(const std::vector<EntryId>& changed, bool& moved)
{
    const bool lostRows = DropRowsOf(m_keys, changed);
    const auto isChanged = ChangedTest(changed);
    const bool lostSeries = std::erase_if(m_seriesRows, [&](const OXKey& key) { return isChanged(key.id); }) > 0;
    const auto keptKeys = static_cast<std::ptrdiff_t>(m_keys.Size());
    KV_TRY(ReadRowsOf(m_state, changed, m_keys));
    std::vector<OXKey> now;
    for (auto index = static_cast<std::size_t>(keptKeys); index < m_keys.Size(); ++index)
        now.push_back(m_keys.At(index));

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
    now.insert(now.end(), added.begin(), added.end());

    // The rows last read are read again where they held a changed entry, or now would. A changed entry beyond the
    // rows counted may lie in sight, as the steps told of it; one within them changes the count.
    if (m_window.Meets(changed, now))
        m_window.Clear();
    const bool addedRows = static_cast<std::ptrdiff_t>(m_keys.Size()) > keptKeys || !added.empty();
    moved = lostRows || lostSeries || addedRows || m_told.Meets(changed, now);
    if (moved)
        m_told.Clear();
    return Result::Ok;
}
