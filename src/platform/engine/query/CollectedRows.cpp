/*
 * Holds what the different shapes of a list's rows have in common. ListState supplies readers,
 * empty key lists and the expanded series from the terms, plan and period that the list set
 * before. The free functions drop, reread and regroup keys when entries change. The rest answers
 * by place: CollectedRows through counting, KeptKeys straight from keys in memory.
 */
#include "engine/query/CollectedRows.h"

#include "engine/OXDatabase.h"

#include <algorithm>
#include <cmath>

ListReader ListState::Reader() const
{
    return ListReader(database->Sql(), *terms, plan, found);
}

KeyList ListState::NewKeys() const
{
    const SortOrder& order = terms->list->order;
    KeyList keys;
    keys.SetNarrow(order.IsByDate());
    return keys;
}

// A patch puts the series it has reread at the end of the vector, so starting at series.size() -
// newSeries expands just those: with 40 series and 2 new ones, from 38.
std::vector<OXKey> ListState::SeriesRows(std::size_t from) const
{
    std::vector<OXKey> rows;
    for (std::size_t index = from; index < series.size(); ++index)
        period->AddRows(series[index], rows);
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Leaves the stamp as it is, so a later call gives the same changes again, with any newer ones.
std::vector<EntryId> ListState::ChangesSinceStamp() const
{
    std::vector<EntryId> changed;
    if (const qint64 now = database->ChangeStamp(); now != stamp)
        changed = database->ChangesBetween(stamp, now);
    std::sort(changed.begin(), changed.end());
    return changed;
}

bool DropRowsOf(KeyList& keys, const std::vector<EntryId>& changed)
{
    const auto isChanged = ChangedTest(changed);
    return keys.Visit(
               [&](auto& each) { return std::erase_if(each, [&](const auto& key) { return isChanged(key.id); }); }) > 0;
}

// Reads entry by entry, so the rows of different entries do not come in the list's order.
Result ReadRowsOf(const ListState& state, const std::vector<EntryId>& changed, KeyList& rows)
{
    const ListReader reader = state.Reader();
    for (const EntryId id : changed)
        KV_TRY(reader.ReadRows(*state.period, id, rows));
    return Result::Ok;
}

void MoveIntoGroups(KeyList& list)
{
    list.Visit([](auto& keys) {
        if (keys.empty())
            return;
        // Each group's rows keep the order in which they came: a place is counted out for each one. The groups are
        // a few numbers in a row, so the places are found by the group's number.
        const auto [lowest, highest] = std::minmax_element(
            keys.begin(), keys.end(), [](const auto& left, const auto& right) { return left.group < right.group; });
        // Widened before subtracting, as the span between two group numbers may exceed an int. The
        // table has a slot for each number in the span, used or not.
        const int first = lowest->group;
        std::vector<std::size_t> places(static_cast<std::size_t>(qint64{highest->group} - first + 1));
        for (const auto& key : keys)
            ++places[key.group - first];
        std::size_t place = 0;
        // Turns counts into first places. Groups 3, 5, 3, 4 count 2, 1, 1 and start at 0, 2, 3, so
        // the rows land at 0, 3, 1, 2.
        for (std::size_t& count : places)
            place += std::exchange(count, place);

        std::remove_reference_t<decltype(keys)> grouped(keys.size());
        for (auto& key : keys)
            grouped[places[key.group - first]++] = std::move(key);
        keys = std::move(grouped);
    });
}

std::size_t PlaceOf(double fraction, qint64 rows)
{
    // With 11 rows, 0.5 gives place 5 and 1.0 gives 10, the last. No rows give place 0, for which
    // KeptKeys::At has no key.
    const double place = std::clamp(fraction, 0.0, 1.0) * static_cast<double>(std::max<qint64>(rows - 1, 0));
    return static_cast<std::size_t>(std::llround(place));
}

Result CollectedRows::Near(double fraction, std::optional<OXKey>& key)
{
    return At(PlaceOf(fraction, static_cast<qint64>(Count())), key);
}

Result CollectedRows::CountRest(const ListState& state)
{
    // Each successful step must bring the count forward, or this would not end.
    while (!IsCounted())
        KV_TRY(CountOn(state.countingStep));
    return Result::Ok;
}

Result KeptKeys::IndexOf(const OXKey& key, std::size_t& index)
{
    // A key that is not in the list gets the place where it would stand, which may be one past the
    // last row.
    index = m_keys.LowerBound(key);
    return Result::Ok;
}

Result KeptKeys::At(std::size_t index, std::optional<OXKey>& key)
{
    key = index < m_keys.Size() ? std::optional(m_keys.At(index)) : std::nullopt;
    return Result::Ok;
}

Result KeptKeys::FirstOf(EntryId id, std::optional<OXKey>& key)
{
    key = m_keys.FirstOf(id);
    return Result::Ok;
}
