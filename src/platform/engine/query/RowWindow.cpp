#include "engine/query/RowWindow.h"

#include "engine/record/OXEntrySet.h"

#include <algorithm>
#include <limits>
#include <ranges>

namespace {

/// Enough for a thumb's place within a fraction of a percent of a list of many entries, looked up in a few
/// milliseconds.
constexpr qint64 SampledEntries = 4096;

std::vector<EntryId> SampledIds(const ListState& state)
{
    std::vector<EntryId> ids;
    if (const OXEntrySet* found = state.terms->filter.Candidates()) {
        const std::span<const EntryId> all = found->Ids();
        const auto size = static_cast<qint64>(all.size());
        const qint64 taken = std::min(size, SampledEntries);
        for (qint64 index = 0; index < taken; ++index)
            ids.push_back(all[static_cast<std::size_t>(index * size / taken)]);
        return ids;
    }
    const qint64 span = state.facts.highestId - state.facts.lowestId + 1;
    const qint64 taken = std::min(std::max<qint64>(span, 0), SampledEntries);
    for (qint64 index = 0; index < taken; ++index)
        ids.push_back(static_cast<EntryId>(state.facts.lowestId + index * span / taken));
    return ids;
}

/// A caller that steps through more rows than this between two changes is taken to see any change.
constexpr std::size_t MostIdsTold = 4096;

bool AnyWithin(const std::vector<OXKey>& rows, const OXKey& low, const OXKey& high)
{
    return std::any_of(rows.begin(), rows.end(), [&](const OXKey& row) { return !(row < low) && !(high < row); });
}

bool AnyChanged(const std::vector<EntryId>& changed, const auto& ids)
{
    return std::any_of(ids.begin(), ids.end(), ChangedTest(changed));
}

} // namespace

void StepsTold::Note(const KeyStep& step, const std::optional<OXKey>& row)
{
    // A step that finds no row tells that none lies beyond its start.
    const OXKey end = row ? *row : step.IsForward() ? OXKey::Highest() : OXKey::Lowest();
    const OXKey& low = step.IsForward() ? step.from : end;
    const OXKey& high = step.IsForward() ? end : step.from;
    if (!m_low || low < *m_low)
        m_low = low;
    if (!m_high || *m_high < high)
        m_high = high;
    if (row && !m_tooMany) {
        m_ids.push_back(row->id);
        m_tooMany = m_ids.size() > MostIdsTold;
    }
}

bool StepsTold::Meets(const std::vector<EntryId>& changed, const std::vector<OXKey>& rows) const
{
    if (!m_low || changed.empty())
        return false;
    return m_tooMany || AnyChanged(changed, m_ids) || AnyWithin(rows, *m_low, *m_high);
}

bool RowWindow::Meets(const std::vector<EntryId>& changed, const std::vector<OXKey>& rows) const
{
    return Meets(m_rows, changed, rows) || Meets(m_earlier, changed, rows);
}

bool RowWindow::Meets(const std::optional<Rows>& window, const std::vector<EntryId>& changed,
                      const std::vector<OXKey>& rows)
{
    if (!window || changed.empty())
        return false;
    const auto ids = window->rows | std::views::transform(&OXKey::id);
    return AnyChanged(changed, ids) || AnyWithin(rows, window->low, window->high);
}

bool RowWindow::Answers(const std::optional<Rows>& window, const KeyStep& step)
{
    if (!window || step.from < window->low || window->high < step.from)
        return false;
    // Every row between the key and the nearest row of the window is in the window too.
    if (step.Take(window->rows))
        return true;
    return !window->spent && (step.IsForward() ? window->high == OXKey::Highest() : window->low == OXKey::Lowest());
}

bool RowWindow::FallsShort(const std::optional<Rows>& window, const KeyStep& step)
{
    if (!window || !window->spent || step.from < window->low || window->high < step.from || step.Take(window->rows))
        return false;
    // A read stopped short at its far end: a step its way finds nothing more within it.
    return step.direction == window->direction;
}

std::optional<OXKey> RowWindow::Take(const KeyStep& step) const
{
    const std::optional<Rows>& window = Answers(m_rows, step) || !Answers(m_earlier, step) ? m_rows : m_earlier;
    return window ? step.Take(window->rows) : std::nullopt;
}

Result RowWindow::Read(const ListState& state, const KeyStep& step, std::optional<int> mostLeftOut, bool& spent)
{
    // While the list is held (Open) the caller may have changed entries on the way: they keep out of the rest of it, as
    // they would of a list read whole before.
    const std::vector<EntryId> changed = state.ChangesSinceStamp();

    // The key's own row is read too, so that the window holds every row from the key on.
    KeyStep from = step;
    from.inclusive = true;
    Rows window{.low = step.from, .high = step.from, .direction = step.direction};
    // A count would bring back the entries changed while the list is held, so a caller who changes them reads on.
    const int budget = mostLeftOut && changed.empty() ? *mostLeftOut : std::numeric_limits<int>::max();
    PassedOver passed;
    const int count = step.soFar ? ListReader::RowsPerScreenWindow : ListReader::RowsPerWindow;
    KV_TRY(state.Reader().ReadInOrder(*state.period, from, count, changed, window.rows, budget, passed));
    m_passed.passed += passed.passed;
    m_passed.admitted += passed.admitted;
    spent = passed.spent;
    window.spent = spent;

    // A read that stopped short holds the rows up to where it stopped.
    const bool reachesEnd = !spent && std::ssize(window.rows) < count;
    const OXKey farEnd = spent ? passed.reached : window.rows.empty() ? step.from : window.rows.back();
    if (step.IsForward()) {
        window.high = reachesEnd ? OXKey::Highest() : farEnd;
    } else {
        window.low = reachesEnd ? OXKey::Lowest() : farEnd;
        std::reverse(window.rows.begin(), window.rows.end());
    }
    m_earlier = std::move(m_rows);
    m_rows = std::move(window);
    return Result::Ok;
}

Result RowWindow::ReadOn(const ListState& state, const KeyStep& step, int mostLeftOut)
{
    std::optional<Rows>& window = FallsShort(m_rows, step) ? m_rows : m_earlier;
    if (!FallsShort(window, step))
        return Result::Ok;
    const bool forward = window->direction == Direction::Forward;
    const KeyStep from{
        .from = forward ? window->high : window->low, .direction = window->direction, .inclusive = true, .soFar = true};
    RowWindow further;
    bool spent = false;
    KV_TRY(further.Read(state, from, mostLeftOut, spent));
    m_passed.passed += further.m_passed.passed;
    m_passed.admitted += further.m_passed.admitted;
    Rows& more = *further.m_rows;
    Rows& kept = *window;
    kept.spent = more.spent;
    if (forward) {
        kept.high = more.high;
        kept.rows.insert(kept.rows.end(), more.rows.begin(), more.rows.end());
    } else {
        kept.low = more.low;
        kept.rows.insert(kept.rows.begin(), more.rows.begin(), more.rows.end());
    }
    return Result::Ok;
}

Result FirstRowOf(const ListState& state, EntryId id, std::optional<OXKey>& key)
{
    key.reset();
    KeyList rows = state.NewKeys();
    KV_TRY(state.Reader().ReadRows(*state.period, id, rows));
    for (std::size_t index = 0; index < rows.Size(); ++index) {
        const OXKey row = rows.At(index);
        if (!key || row < *key)
            key = row;
    }
    return Result::Ok;
}

Result NearestRow(CollectedRows& rows, const OXKey& key, std::optional<OXKey>& row)
{
    // As a screen steps: a thumb's row is never worth a count.
    KV_TRY(rows.Step({.from = key, .direction = Direction::Forward, .inclusive = true, .soFar = true}, row));
    if (!row)
        KV_TRY(rows.Step({.from = key, .direction = Direction::Backward, .inclusive = true, .soFar = true}, row));
    return Result::Ok;
}

Result SampledRow(const ListState& state, CollectedRows& rows, const OXKey& key, std::optional<OXKey>& row)
{
    row.reset();
    KeyList entryRows = state.NewKeys();
    KV_TRY(state.Reader().ReadRows(*state.period, key.id, entryRows));
    for (std::size_t index = 0; index < entryRows.Size(); ++index) {
        if (entryRows.At(index) == key) {
            row = key;
            return Result::Ok;
        }
    }
    return NearestRow(rows, key, row);
}

Result ListSample::KeyNear(const ListState& state, double fraction, std::optional<OXKey>& key)
{
    key.reset();
    KV_TRY(Take(state));
    if (!m_keys->empty())
        key = (*m_keys)[PlaceOf(fraction, std::ssize(*m_keys))];
    return Result::Ok;
}

Result ListSample::Take(const ListState& state)
{
    if (m_keys)
        return Result::Ok;
    KeyList rows = state.NewKeys();
    KV_TRY(state.Reader().ReadRowsOf(*state.period, SampledIds(state), rows));
    std::vector<OXKey> keys;
    keys.reserve(rows.Size());
    for (std::size_t index = 0; index < rows.Size(); ++index)
        keys.push_back(rows.At(index));
    std::sort(keys.begin(), keys.end());
    m_keys = std::move(keys);
    return Result::Ok;
}

Result ReadCountingStep(const ListState& state, int count, CountedTo& to, KeyList& rows)
{
    const ListReader reader = state.Reader();
    const std::size_t before = rows.Size();
    qint64 ofTheList = 0;
    if (state.plan.stepsByKey) {
        KV_TRY(reader.ReadKeysInOrder(*state.period, count, to.key, rows, ofTheList, to.ended));
    } else {
        // Each step ends with the whole of a date.
        std::optional<PackedDateTime> after;
        if (to.key)
            after = to.key->date;
        std::optional<PackedDateTime> last;
        KV_TRY(reader.ReadDatesInOrder(*state.period, after, count, rows, last, ofTheList, to.ended));
        if (last)
            to.key = OXKey::After(*last);
    }
    // The rows of the list passed over, as the statement counted them: where a step passes over the rows of other
    // entries of the type too, only those of the list, so that the share of them that the rights and the search kept
    // is of the list's own rows. A grouped list's row comes back for each of its groups.
    const auto taken = static_cast<qint64>(rows.Size() - before);
    to.passed += std::max<qint64>(ofTheList, taken);
    to.taken += taken;
    return Result::Ok;
}

qint64 EstimateFromSteps(const ListState& state, const CountedTo& to, qint64 counted, const PassedOver& read)
{
    // The steps count the rows of the list's condition that they pass over, or under a search those of the entries
    // found, which the plan's estimate holds before the rights: what the rights kept of them is the share for the
    // rest. A first step may pass over only rows that the list's own condition refuses, as the finished tasks before
    // the open ones: the windows read meanwhile have met the list's rows, and tell the share that the rights keep.
    const bool searched = state.terms->filter.Candidates() != nullptr;
    const bool fromSteps = to.passed > 0 || searched;
    const qint64 passed = fromSteps ? to.passed : read.passed;
    const qint64 taken = fromSteps ? to.taken : read.admitted;
    qint64 estimate = state.plan.estimate;
    if (passed > 0) {
        // One row more is taken than the steps took, so that a list whose first steps kept none is not taken for an
        // empty one.
        const qint64 all = searched ? state.plan.estimate : state.facts.ofTheKind;
        const qint64 rest = std::max<qint64>(all - to.passed, 0);
        estimate = counted + rest * (taken + 1) / (passed + 1);
        // Nor more than the plan's, of the entries found.
        if (searched)
            estimate = std::min(estimate, std::max(state.plan.estimate, counted));
    }
    // A list that the count has not come to the end of goes on beyond its rows counted.
    return std::max(estimate, counted + (to.ended ? 0 : 1));
}
