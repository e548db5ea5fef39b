#include "engine/query/CollectedRows.h"

#include "engine/OXDatabase.h"
#include "engine/record/OXEntrySet.h"
#include "engine/sql/Transaction.h"

#include <algorithm>

namespace {

/// Beyond this many changed entries, reading the whole list is the quicker way.
constexpr std::size_t MostPatchedEntries = 500;
/// The series are read for this much more than a period on either side. Most series of a file meet a month
/// wherever they meet the year around it, so the margin costs little, and pages turn within it without a read.
constexpr int SeriesMarginMonths = 12;

DayRange WithMargin(DayRange days)
{
    if (days.first.HasDate())
        days.first = days.first.AddMonths(-SeriesMarginMonths);
    days.last = days.last.AddMonths(SeriesMarginMonths);
    return days;
}
/// Up to this many changed rows are put in among a list's ids one by one; beyond it the ids are copied once.
constexpr std::size_t MostIdsInsertedInPlace = 16;
constexpr int RowsPerWindow = ListReader::RowsPerWindow;

/// Whether an id is among the changed ones, which are sorted. A patch asks it of every row of the list, and most ids
/// lie outside the changed ones' span, which is tested first: a search for each of a million rows would cost more
/// than the rest of the patch.
auto ChangedTest(const std::vector<EntryId>& changed)
{
    const EntryId lowest = changed.empty() ? NoEntry : changed.front();
    const EntryId highest = changed.empty() ? NoEntry : changed.back();
    return [&changed, lowest, highest](EntryId id) {
        return id >= lowest && id <= highest && std::binary_search(changed.begin(), changed.end(), id);
    };
}

} // namespace

void CollectedRows::Update(OXDatabase& database, ListTerms terms, const ListPeriod& period)
{
    m_database = &database;
    const ReadSnapshot snapshot(database.Sql());
    const qint64 stamp = database.ChangeStamp();
    const bool newTerms = m_status != Result::Ok || stamp < m_stamp || m_terms != terms;
    const bool newPeriod = m_period != period;
    if (!newTerms && !newPeriod && stamp == m_stamp)
        return;

    std::vector<EntryId> changed;
    if (!newTerms && stamp != m_stamp)
        changed = database.ChangesSince(m_stamp);
    std::sort(changed.begin(), changed.end());

    m_terms = std::move(terms);
    m_period = period;
    m_stamp = stamp;
    m_droppedTo = stamp;
    const Result earlierStatus = m_status;
    m_status = CatchUp(database, changed, newTerms || changed.size() > MostPatchedEntries, newPeriod);
    if (m_status != Result::Ok && earlierStatus == Result::Ok)
        ++m_revision;
    if (m_status != Result::Ok)
        Clear();
}

void CollectedRows::Clear()
{
    m_keys.Clear();
    m_occurrences = {};
    m_ordered = false;
    m_counted = true;
    m_seriesRows.clear();
    m_window.reset();
    m_keepsIds = false;
    m_ids = {};
    m_lastPlace.reset();
}

bool CollectedRows::CountOn(int rows)
{
    if (IsCounted())
        return true;
    const ListReader reader(m_database->Sql(), *m_terms);
    m_status = CountOn(reader, rows);
    if (m_status != Result::Ok) {
        ++m_revision;
        Clear();
    }
    return IsCounted();
}

int CollectedRows::EstimatedCount() const
{
    const auto counted = static_cast<int>(m_keys.Size() + m_seriesRows.size() + m_ids.size());
    return IsCounted() ? counted : std::max(counted, m_guess);
}

std::size_t CollectedRows::Count()
{
    CountOn();
    if (!m_keepsIds)
        return m_keys.Size();
    DropChangedIds();
    return m_ids.size();
}

std::size_t CollectedRows::IndexOf(const OXKey& key)
{
    CountOn();
    if (!m_keepsIds)
        return m_keys.LowerBound(key);
    DropChangedIds();
    return IdsBefore(key);
}

std::optional<OXKey> CollectedRows::At(std::size_t index)
{
    if (index >= Count())
        return std::nullopt;
    return m_keepsIds ? KeyAt(index) : m_keys.At(index);
}

std::optional<OXKey> CollectedRows::FirstOf(EntryId id)
{
    CountOn();
    if (!m_keepsIds)
        return m_keys.FirstOf(id);
    DropChangedIds();
    const auto found = std::find(m_ids.begin(), m_ids.end(), id);
    return found == m_ids.end() ? std::nullopt : KeyAt(found - m_ids.begin());
}

std::optional<OXKey> CollectedRows::KeyAt(std::size_t index)
{
    // Places asked one after another, as selecting all rows asks them, are stepped to through the index.
    if (m_lastPlace && m_lastPlace->index + 1 == index) {
        const std::optional<OXKey> next =
            Step({.from = m_lastPlace->key, .direction = Direction::Forward, .inclusive = false});
        if (m_status != Result::Ok)
            return std::nullopt;
        if (next && next->id == m_ids[index]) {
            m_lastPlace = {index, *next};
            return next;
        }
    }
    std::optional<OXKey> key;
    const ListReader reader(m_database->Sql(), *m_terms);
    m_status = reader.ReadKeyOf(m_ids[index], key);
    if (m_status != Result::Ok) {
        ++m_revision;
        Clear();
        return std::nullopt;
    }
    if (key)
        m_lastPlace = {index, *key};
    return key;
}

void CollectedRows::DropChangedIds()
{
    // The ids are in the order of their rows' keys as they were when read, and an entry changed since then may now
    // have another key, or none: within a pass such entries keep out of the places, as they keep out of its steps,
    // so that each row's place is its place among the rows still there. The pass's end patches them in again.
    const qint64 stamp = m_database->ChangeStamp();
    if (stamp == m_droppedTo)
        return;
    std::vector<EntryId> changed = m_database->ChangesSince(m_droppedTo);
    m_droppedTo = stamp;
    std::sort(changed.begin(), changed.end());
    if (std::erase_if(m_ids, ChangedTest(changed)) > 0)
        m_lastPlace.reset();
}

std::size_t CollectedRows::IdsBefore(const OXKey& key)
{
    // A scroll bar asks the place of the key that it has just taken from a place.
    if (m_lastPlace && m_lastPlace->key == key)
        return m_lastPlace->index;
    // The ids are in the order of their rows' keys, so a binary search reads some twenty of those keys.
    std::size_t low = 0;
    std::size_t high = m_ids.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        const std::optional<OXKey> row = KeyAt(middle);
        if (m_status != Result::Ok)
            return 0;
        if (!row || row->Compare(key) < 0)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

Result CollectedRows::InsertIds(const KeyList& rows)
{
    // Each row's place among the ids kept, found before any of them moves.
    std::vector<std::pair<std::size_t, OXKey>> places;
    for (std::size_t index = 0; index < rows.Size(); ++index) {
        const OXKey key = rows.At(index);
        const std::size_t place = IdsBefore(key);
        KV_TRY(m_status);
        places.emplace_back(place, key);
    }
    if (places.empty())
        return Result::Ok;
    std::sort(places.begin(), places.end());
    // A save's few rows go in where they belong, from the last, which spares a copy of a million ids.
    if (places.size() <= MostIdsInsertedInPlace) {
        for (auto place = places.rbegin(); place != places.rend(); ++place)
            m_ids.insert(m_ids.begin() + static_cast<std::ptrdiff_t>(place->first), place->second.id);
        return Result::Ok;
    }
    std::vector<EntryId> ids;
    ids.reserve(m_ids.size() + places.size());
    auto kept = m_ids.begin();
    for (const auto& [place, key] : places) {
        const auto upTo = m_ids.begin() + static_cast<std::ptrdiff_t>(place);
        ids.insert(ids.end(), kept, upTo);
        ids.push_back(key.id);
        kept = upTo;
    }
    ids.insert(ids.end(), kept, m_ids.end());
    m_ids = std::move(ids);
    return Result::Ok;
}

std::optional<OXKey> CollectedRows::Step(const KeyStep& step)
{
    if (IsCounted() && !m_keepsIds)
        return step.Nearer(step.Take(m_keys), m_occurrences.Step(step));

    if (!WindowAnswers(step)) {
        bool spent = false;
        m_status = ReadWindow(step, spent);
        if (m_status != Result::Ok) {
            ++m_revision;
            Clear();
            return std::nullopt;
        }
        if (spent) {
            CountOn();
            return Step(step);
        }
    }
    const std::optional<OXKey> row = step.Nearer(step.Take(m_window->rows), step.Take(m_seriesRows));
    return step.Nearer(row, m_occurrences.Step(step));
}

bool CollectedRows::WindowAnswers(const KeyStep& step) const
{
    if (!m_window || step.from < m_window->low || m_window->high < step.from)
        return false;
    // Every row between the key and the nearest row of the window is in the window too.
    if (step.Take(m_window->rows))
        return true;
    return step.IsForward() ? m_window->high == OXKey::Highest() : m_window->low == OXKey::Lowest();
}

Result CollectedRows::ReadWindow(const KeyStep& step, bool& spent)
{
    // Within a pass the caller may have changed entries on the way: they keep out of the rest of it, as they would of
    // a list read whole before.
    std::vector<EntryId> changed;
    if (m_database->ChangeStamp() != m_stamp)
        changed = m_database->ChangesSince(m_stamp);
    std::sort(changed.begin(), changed.end());

    // The key's own row is read too, so that the window holds every row from the key on.
    KeyStep from = step;
    from.inclusive = true;
    Window window{step.from, step.from};
    const ListReader reader(m_database->Sql(), *m_terms);
    // A count would bring back the entries changed within the pass, so a caller who changes them reads on; so does a
    // list that is counted already but keeps only the ids of its rows, and steps through windows all the same.
    const bool mayCount = changed.empty() && !IsCounted();
    const int budget = mayCount ? m_mostLeftOut : std::numeric_limits<int>::max();
    KV_TRY(reader.ReadInOrder(*m_period, from, RowsPerWindow, changed, window.rows, budget, spent));
    if (spent)
        return Result::Ok;

    const bool reachesEnd = std::ssize(window.rows) < RowsPerWindow;
    if (step.IsForward()) {
        window.high = reachesEnd ? OXKey::Highest() : window.rows.back();
    } else {
        window.low = reachesEnd ? OXKey::Lowest() : window.rows.back();
        std::reverse(window.rows.begin(), window.rows.end());
    }
    m_window = std::move(window);
    return Result::Ok;
}

Result CollectedRows::CountOn(const ListReader& reader, int rows)
{
    if (reader.ReadsEveryKeyInOrder()) {
        bool ended = false;
        if (m_keepsIds) {
            KeyList step;
            step.SetNarrow(m_keys.IsNarrow());
            KV_TRY(reader.ReadKeysInOrder(*m_period, m_countedTo, rows, step, ended));
            step.Visit([this](const auto& keys) {
                for (const auto& key : keys)
                    m_ids.push_back(key.id);
            });
            if (step.Size() > 0)
                m_countedTo = step.Back();
        } else {
            const std::size_t counted = m_keys.Size();
            KV_TRY(reader.ReadKeysInOrder(*m_period, m_countedTo, rows, m_keys, ended));
            if (m_keys.Size() > counted)
                m_countedTo = m_keys.Back();
        }
        if (ended)
            FinishCounting();
        return Result::Ok;
    }
    std::optional<PackedDateTime> after;
    if (m_countedTo)
        after = m_countedTo->date;
    bool ended = false;
    if (m_keepsIds) {
        KeyList step;
        step.SetNarrow(true);
        KV_TRY(reader.ReadDatesInOrder(*m_period, after, rows, step, ended));
        step.Visit([this](const auto& keys) {
            for (const auto& key : keys)
                m_ids.push_back(key.id);
        });
        // Each step ends with the whole of a date.
        if (step.Size() > 0)
            m_countedTo = OXKey::After(step.Back().date);
    } else {
        const std::size_t counted = m_keys.Size();
        KV_TRY(reader.ReadDatesInOrder(*m_period, after, rows, m_keys, ended));
        if (m_keys.Size() > counted)
            m_countedTo = OXKey::After(m_keys.Back().date);
    }
    if (ended)
        FinishCounting();
    return Result::Ok;
}

void CollectedRows::FinishCounting()
{
    // A grouped list's rows were counted in the index's order, each group's in its own order among them.
    if (m_terms->groups.GetGrouping() != Grouping::None)
        MoveIntoGroups();
    // A list of one row for each entry has no series rows to join.
    Q_ASSERT(!m_keepsIds || m_seriesRows.empty());
    const auto counted = static_cast<std::ptrdiff_t>(m_keys.Size());
    m_keys.Append(m_seriesRows);
    m_keys.Visit([counted](auto& keys) { std::inplace_merge(keys.begin(), keys.begin() + counted, keys.end()); });
    m_seriesRows.clear();
    m_window.reset();
    m_counted = true;
}

Result CollectedRows::CatchUp(OXDatabase& database, const std::vector<EntryId>& changed, bool newTerms, bool newPeriod)
{
    KV_TRY(m_terms->filter.Prepare());
    const ListReader reader(database.Sql(), *m_terms);
    // The period's rows are read whole after the series, changed entries with them.
    const bool seriesCovered =
        m_seriesDays.Covers(m_period->SeriesDays()) && (m_seriesCarried || !m_period->TakesOverdue());
    if (newTerms || !seriesCovered) {
        KV_TRY(ReadSeries(reader));
        return ReadPeriod(reader);
    }
    // A list read in its index's order is read anew once a change means that the index can no longer serve it: a
    // sort key with a character from U+E000 on leaves the index's order otherwise than the list's, and a search's
    // answer may have shrunk to a few entries, which are read by their ids.
    if (!changed.empty() && m_ordered && !reader.ReadsInOrder(*m_period)) {
        KV_TRY(ReadSeries(reader));
        return ReadPeriod(reader);
    }
    if (!changed.empty())
        KV_TRY(Patch(reader, changed));
    return newPeriod ? ReadPeriod(reader) : Result::Ok;
}

Result CollectedRows::ReadSeries(const ListReader& reader)
{
    m_series.clear();
    m_seriesDays = {PackedDateTime::Latest(), PackedDateTime()};
    const DayRange days = WithMargin(m_period->SeriesDays());
    const bool carried = m_period->TakesOverdue();
    KV_TRY(reader.ReadSeries(days, carried, NoEntry, m_series));
    m_seriesDays = days;
    m_seriesCarried = carried;
    return Result::Ok;
}

Result CollectedRows::ReadPeriod(const ListReader& reader)
{
    Clear();
    const SortOrder& order = m_terms->list->order;
    m_keys.SetNarrow(order.text.empty() && order.number.empty());
    if (reader.ReadsInOrder(*m_period)) {
        m_ordered = true;
        m_counted = false;
        m_countedTo.reset();
        for (const ListedSeries& series : m_series)
            m_period->AddRows(series, m_seriesRows);
        std::sort(m_seriesRows.begin(), m_seriesRows.end());
        // The largest id stands for the number of entries, which counting would take a pass to find.
        m_guess = static_cast<int>(m_database->Sql().QueryNumber("SELECT max(id) FROM entries").value_or(0));
        // A search has found no more than its answer holds.
        if (const OXEntrySet* found = m_terms->filter.Candidates())
            m_guess = std::min(m_guess, found->Count());
        // One row for each entry: no series, no groups, and no join that gives an entry a row for each phone.
        const ListDefinition& list = *m_terms->list;
        m_keepsIds = list.series == SeriesListing::AsOneEntry && list.order.join.empty() &&
                     m_terms->groups.GetGrouping() == Grouping::None;
        if (m_keepsIds)
            m_ids.reserve(m_guess);
        else
            m_keys.Reserve(m_guess);
        KV_TRY(CountOn(reader, m_countingStep));
        NoteChange();
        return Result::Ok;
    }
    KV_TRY(reader.ReadRows(*m_period, NoEntry, m_keys));
    std::vector<OXKey> seriesRows;
    for (const ListedSeries& series : m_series)
        m_period->AddRows(series, seriesRows);
    m_keys.Append(seriesRows);
    SortKeys();
    NoteChange();
    return Result::Ok;
}

Result CollectedRows::Patch(const ListReader& reader, const std::vector<EntryId>& changed)
{
    const auto isChanged = ChangedTest(changed);
    if (m_keepsIds)
        return PatchIds(reader, changed);
    const bool lostRows = m_keys.Visit([&](auto& keys) {
        return std::erase_if(keys, [&](const auto& key) { return isChanged(key.id); });
    }) > 0;
    std::erase_if(m_series, [&](const ListedSeries& series) { return isChanged(series.key.id); });
    std::erase_if(m_seriesRows, [&](const OXKey& key) { return isChanged(key.id); });

    const auto keptKeys = static_cast<std::ptrdiff_t>(m_keys.Size());
    const std::size_t keptSeries = m_series.size();
    for (const EntryId id : changed) {
        KV_TRY(reader.ReadRows(*m_period, id, m_keys));
        KV_TRY(reader.ReadSeries(m_seriesDays, m_seriesCarried, id, m_series));
    }
    if (!IsCounted()) {
        PatchUncounted(keptKeys, keptSeries);
        return Result::Ok;
    }
    std::vector<OXKey> seriesRows;
    for (std::size_t index = keptSeries; index < m_series.size(); ++index)
        m_period->AddRows(m_series[index], seriesRows);
    m_keys.Append(seriesRows);

    MergeFrom(keptKeys);
    if (lostRows || static_cast<std::ptrdiff_t>(m_keys.Size()) > keptKeys)
        NoteChange();
    return Result::Ok;
}

Result CollectedRows::PatchIds(const ListReader& reader, const std::vector<EntryId>& changed)
{
    const auto isChanged = ChangedTest(changed);
    const bool lostRows = std::erase_if(m_ids, isChanged) > 0;
    m_lastPlace.reset();
    // A list by text or number places a changed row by those too.
    KeyList rows;
    rows.SetNarrow(m_keys.IsNarrow());
    for (const EntryId id : changed)
        KV_TRY(reader.ReadRows(*m_period, id, rows));
    // Rows beyond those counted are read when the count comes to them.
    if (!IsCounted()) {
        rows.Visit([this](auto& keys) {
            std::erase_if(keys, [this](const auto& key) { return !m_countedTo || CompareKeys(*m_countedTo, key) < 0; });
        });
    }
    KV_TRY(InsertIds(rows));
    // Steps read the index, and the rows last read may hold any of the changed entries.
    m_window.reset();
    if (lostRows || rows.Size() > 0 || !IsCounted())
        NoteChange();
    return Result::Ok;
}

void CollectedRows::PatchUncounted(std::ptrdiff_t keptKeys, std::size_t keptSeries)
{
    // Rows beyond those counted are read when the count comes to them. Until then the keys are in the order in
    // which the index gives them, which only a grouped list tells from its own.
    m_keys.Visit([&](auto& keys) {
        const auto beyond = [&](const auto& key) {
            if (!m_countedTo)
                return true;
            OXKey countedTo = *m_countedTo;
            countedTo.group = key.group;
            return CompareKeys(countedTo, key) < 0;
        };
        keys.erase(std::remove_if(keys.begin() + keptKeys, keys.end(), beyond), keys.end());
        std::sort(keys.begin() + keptKeys, keys.end(), IndexOrder());
        std::inplace_merge(keys.begin(), keys.begin() + keptKeys, keys.end(), IndexOrder());
    });

    const auto keptRows = std::ssize(m_seriesRows);
    for (std::size_t index = keptSeries; index < m_series.size(); ++index)
        m_period->AddRows(m_series[index], m_seriesRows);
    std::sort(m_seriesRows.begin() + keptRows, m_seriesRows.end());
    std::inplace_merge(m_seriesRows.begin(), m_seriesRows.begin() + keptRows, m_seriesRows.end());

    // Any of the changed entries may lie among the rows not yet counted, where a pane may show it.
    m_window.reset();
    NoteChange();
}

void CollectedRows::MergeFrom(std::ptrdiff_t sorted)
{
    m_keys.Visit([sorted](auto& keys) {
        std::sort(keys.begin() + sorted, keys.end());
        std::inplace_merge(keys.begin(), keys.begin() + sorted, keys.end());
    });
}

void CollectedRows::SortKeys()
{
    // A scan through an index on the sort key gives its rows in order, and the occurrences of series come after
    // them, so only the rest needs sorting. Keys are unique, so the order needs no stable sort either.
    const auto sorted = m_keys.Visit([](const auto& keys) -> std::ptrdiff_t {
        return std::is_sorted_until(keys.begin(), keys.end()) - keys.begin();
    });
    if (sorted != static_cast<std::ptrdiff_t>(m_keys.Size()) && IsSortedInGroups()) {
        MoveIntoGroups();
        return;
    }
    MergeFrom(sorted);
}

bool CollectedRows::IsSortedInGroups() const
{
    return m_terms->groups.GetGrouping() != Grouping::None && m_keys.Visit([](const auto& keys) {
        return std::is_sorted(keys.begin(), keys.end(),
                              [](const auto& left, const auto& right) { return left.CompareInGroup(right) < 0; });
    });
}

void CollectedRows::MoveIntoGroups()
{
    m_keys.Visit([](auto& keys) {
        if (keys.empty())
            return;
        // Each group's rows keep the order in which they came: a place is counted out for each one. The groups are
        // a few numbers in a row, so the places are found by the group's number.
        const auto [lowest, highest] = std::minmax_element(
            keys.begin(), keys.end(), [](const auto& left, const auto& right) { return left.group < right.group; });
        const int first = lowest->group;
        std::vector<std::size_t> places(static_cast<std::size_t>(qint64{highest->group} - first + 1));
        for (const auto& key : keys)
            ++places[key.group - first];
        std::size_t place = 0;
        for (std::size_t& count : places)
            place += std::exchange(count, place);

        std::remove_reference_t<decltype(keys)> grouped(keys.size());
        for (auto& key : keys)
            grouped[places[key.group - first]++] = std::move(key);
        keys = std::move(grouped);
    });
}

void CollectedRows::NoteChange()
{
    ++m_revision;
    m_occurrences = m_period->ExpandsLazily() ? OXDateIndex(m_series, m_period->Days()) : OXDateIndex();
}
