#include "engine/query/CountedIds.h"

#include "engine/OXDatabase.h"
#include "engine/sql/SqlConnection.h"

#include <algorithm>
#include <limits>

namespace {

/// Up to this many changed rows are put in among a list's ids one by one; beyond it the ids are copied once.
constexpr std::size_t MostIdsInsertedInPlace = 16;

} // namespace

CountedIds::CountedIds(const ListState& state, int mostLeftOut)
    : m_state(state)
    , m_mostLeftOut(mostLeftOut)
    , m_droppedTo(state.stamp)
    , m_changesSeen(state.database->Sql().TotalChanges())
{
    // A list of one row for each entry has no series rows.
    Q_ASSERT(state.series.empty());
}

Result CountedIds::Read()
{
    return Result::Ok;
}

int CountedIds::EstimatedCount() const
{
    const auto counted = static_cast<int>(m_ids.size());
    if (IsCounted())
        return counted;
    const qint64 estimate = EstimateFromSteps(m_state, m_countedTo, counted, m_window.Passed());
    return static_cast<int>(std::clamp<qint64>(estimate, counted, std::numeric_limits<int>::max()));
}

Result CountedIds::CountOn(int rows)
{
    if (IsCounted())
        return Result::Ok;
    const bool first = m_countedTo.passed == 0;
    if (first)
        m_step = m_state.NewKeys();
    m_step.Empty();
    KV_TRY(ReadCountingStep(m_state, rows, m_countedTo, m_step));
    // Room for the list's rows as the first step tells of them, which spares copying the ids again and again as they
    // come, and never more than the plan's estimate, which is of the entries before the rights and the search.
    if (first) {
        const qint64 estimate =
            EstimateFromSteps(m_state, m_countedTo, static_cast<qint64>(m_step.Size()), m_window.Passed());
        m_ids.reserve(static_cast<std::size_t>(std::clamp<qint64>(estimate, 0, m_state.plan.estimate)));
    }
    m_step.Visit([this](const auto& keys) {
        for (const auto& key : keys) {
            m_ids.push_back(key.id);
            Hold(key.id);
        }
    });
    if (m_step.Size() > 0 || IsCounted())
        NoteCountedMore();
    if (IsCounted())
        m_step.Clear();
    return Result::Ok;
}

std::size_t CountedIds::Count()
{
    DropChangedIds();
    return m_ids.size();
}

Result CountedIds::IndexOf(const OXKey& key, std::size_t& index)
{
    DropChangedIds();
    return IdsBefore(key, index);
}

Result CountedIds::At(std::size_t index, std::optional<OXKey>& key)
{
    DropChangedIds();
    key.reset();
    return index < m_ids.size() ? KeyAt(index, key) : Result::Ok;
}

Result CountedIds::FirstOf(EntryId id, std::optional<OXKey>& key)
{
    DropChangedIds();
    key.reset();
    if (!IsCounted())
        return FirstRowOf(m_state, id, key);
    if (!Holds(id))
        return Result::Ok;
    const auto found = std::find(m_ids.begin(), m_ids.end(), id);
    return found == m_ids.end() ? Result::Ok : KeyAt(found - m_ids.begin(), key);
}

void CountedIds::DropChangedIds()
{
    // The ids are in the order of their rows' keys as they were when read, and an entry changed since then may now
    // have another key, or none: while the list is held such entries keep out of the places, as they keep out of its
    // steps, so that each row's place is its place among the rows still there. The hold's end patches them in again.
    // Asked of every row where a pass selects them all: the log is read only after a write of this connection.
    const qint64 changes = m_state.database->Sql().TotalChanges();
    if (std::exchange(m_changesSeen, changes) == changes)
        return;
    const qint64 stamp = m_state.database->ChangeStamp();
    if (stamp == m_droppedTo)
        return;
    std::vector<EntryId> changed = m_state.database->ChangesBetween(m_droppedTo, stamp);
    m_droppedTo = stamp;
    std::sort(changed.begin(), changed.end());
    if (DropIds(changed))
        m_lastPlace.reset();
}

void CountedIds::Hold(EntryId id)
{
    if (id < 0)
        return;
    if (id >= std::ssize(m_held))
        m_held.resize(std::max<std::size_t>(static_cast<std::size_t>(id) + 1, 2 * m_held.size()));
    m_held[id] = true;
}

bool CountedIds::DropIds(const std::vector<EntryId>& changed)
{
    std::vector<EntryId> held;
    for (const EntryId id : changed) {
        if (Holds(id)) {
            held.push_back(id);
            m_held[id] = false;
        }
    }
    if (held.empty())
        return false;
    // A save's few entries are sought one by one, which spares testing each id of the list; more take one pass.
    if (held.size() <= MostIdsInsertedInPlace) {
        for (const EntryId id : held)
            m_ids.erase(std::find(m_ids.begin(), m_ids.end(), id));
    } else {
        std::erase_if(m_ids, [this](EntryId id) { return !Holds(id); });
    }
    return true;
}

Result CountedIds::KeyAt(std::size_t index, std::optional<OXKey>& key, bool steps)
{
    // Places asked one after another, as selecting all rows asks them, are stepped to through the index.
    if (steps && m_lastPlace && m_lastPlace->index + 1 == index) {
        std::optional<OXKey> next;
        KV_TRY(Step({.from = m_lastPlace->key, .direction = Direction::Forward, .inclusive = false}, next));
        if (next && next->id == m_ids[index]) {
            m_lastPlace = {index, *next};
            key = next;
            return Result::Ok;
        }
    }
    KV_TRY(m_state.Reader().ReadKeyOf(m_ids[index], key));
    if (key)
        m_lastPlace = {index, *key};
    return Result::Ok;
}

Result CountedIds::IdsBefore(const OXKey& key, std::size_t& index, bool steps)
{
    // A scroll bar asks the place of the key that it has just taken from a place.
    if (m_lastPlace && m_lastPlace->key == key) {
        index = m_lastPlace->index;
        return Result::Ok;
    }
    // The ids are in the order of their rows' keys, so a binary search reads some twenty of those keys.
    std::size_t low = 0;
    std::size_t high = m_ids.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        std::optional<OXKey> row;
        KV_TRY(KeyAt(middle, row, steps));
        if (!row || row->Compare(key) < 0)
            low = middle + 1;
        else
            high = middle;
    }
    index = low;
    return Result::Ok;
}

Result CountedIds::InsertIds(const KeyList& rows)
{
    // Each row's place among the ids kept, found before any of them moves.
    std::vector<std::pair<std::size_t, OXKey>> places;
    for (std::size_t index = 0; index < rows.Size(); ++index) {
        const OXKey key = rows.At(index);
        std::size_t place = 0;
        KV_TRY(IdsBefore(key, place));
        places.emplace_back(place, key);
    }
    if (places.empty())
        return Result::Ok;
    std::sort(places.begin(), places.end());
    // A save's few rows go in where they belong, from the last, which spares a copy of a million ids.
    if (places.size() <= MostIdsInsertedInPlace) {
        for (auto place = places.rbegin(); place != places.rend(); ++place) {
            m_ids.insert(m_ids.begin() + static_cast<std::ptrdiff_t>(place->first), place->second.id);
            Hold(place->second.id);
        }
        return Result::Ok;
    }
    std::vector<EntryId> ids;
    ids.reserve(m_ids.size() + places.size());
    auto kept = m_ids.begin();
    for (const auto& [place, key] : places) {
        const auto upTo = m_ids.begin() + static_cast<std::ptrdiff_t>(place);
        ids.insert(ids.end(), kept, upTo);
        ids.push_back(key.id);
        Hold(key.id);
        kept = upTo;
    }
    ids.insert(ids.end(), kept, m_ids.end());
    m_ids = std::move(ids);
    return Result::Ok;
}

Result CountedIds::Step(const KeyStep& step, std::optional<OXKey>& row)
{
    if (!m_window.Answers(step)) {
        // A list that is counted already steps through windows all the same.
        // A screen's step passes over no more rows than a step of the count, going on where the last read stopped.
        const bool soFar = step.soFar && !IsCounted();
        std::optional<int> mostLeftOut;
        if (!IsCounted())
            mostLeftOut = soFar ? std::min(m_mostLeftOut, m_state.countingStep) : m_mostLeftOut;
        bool spent = false;
        if (soFar && m_window.FallsShort(step))
            KV_TRY(m_window.ReadOn(m_state, step, *mostLeftOut));
        else
            KV_TRY(m_window.Read(m_state, step, mostLeftOut, spent));
        if (soFar && !m_window.Answers(step))
            return StepSoFar(step, row);
        if (spent && !step.soFar) {
            KV_TRY(CountRest(m_state));
            KV_TRY(m_window.Read(m_state, step, std::nullopt, spent));
        }
    }
    row = m_window.Take(step);
    m_told.Note(step, row);
    return Result::Ok;
}

Result CountedIds::StepSoFar(const KeyStep& step, std::optional<OXKey>& row)
{
    // The ids counted are the list's first rows, in its order, up to where the count has come: a row among them is
    // found by its place, from some twenty keys read by their ids.
    row.reset();
    DropChangedIds();
    const std::optional<OXKey>& countedTo = m_countedTo.key;
    if (countedTo && !(*countedTo < step.from)) {
        std::size_t place = 0;
        KV_TRY(IdsBefore(step.from, place, false));
        std::optional<OXKey> there;
        if (place < m_ids.size())
            KV_TRY(KeyAt(place, there, false));
        if (step.IsForward()) {
            if (there && *there == step.from && !step.inclusive && ++place < m_ids.size())
                KV_TRY(KeyAt(place, there, false));
            else if (there && *there == step.from && !step.inclusive)
                there.reset();
            if (there) {
                row = there;
                m_told.Note(step, row);
                return Result::Ok;
            }
        } else {
            if (there && *there == step.from && step.inclusive)
                row = there;
            else if (place > 0)
                KV_TRY(KeyAt(place - 1, row, false));
            m_told.Note(step, row);
            return Result::Ok;
        }
    }
    NoteAnsweredShort();
    return Result::Ok;
}

Result CountedIds::Near(double fraction, std::optional<OXKey>& key)
{
    DropChangedIds();
    key.reset();
    // The ids counted so far are the list's first rows.
    const std::size_t place = PlaceOf(fraction, EstimatedCount());
    if (IsCounted() || place < m_ids.size())
        return At(place, key);
    std::optional<OXKey> sampled;
    KV_TRY(m_sample.KeyNear(m_state, fraction, sampled));
    if (sampled)
        return SampledRow(m_state, *this, *sampled, key);
    // A sample that holds none of the list's rows: the last row counted, the nearest that is known.
    return m_ids.empty() ? Result::Ok : At(m_ids.size() - 1, key);
}

Result CountedIds::Patch(const std::vector<EntryId>& changed, bool& moved)
{
    const bool lostRows = DropIds(changed);
    m_lastPlace.reset();
    m_droppedTo = m_state.stamp;
    m_changesSeen = m_state.database->Sql().TotalChanges();
    // A list by text or number places a changed row by those too.
    KeyList rows = m_state.NewKeys();
    KV_TRY(ReadRowsOf(m_state, changed, rows));
    std::vector<OXKey> now;
    for (std::size_t index = 0; index < rows.Size(); ++index)
        now.push_back(rows.At(index));
    // Rows beyond those counted are read when the count comes to them.
    if (!IsCounted()) {
        const std::optional<OXKey>& countedTo = m_countedTo.key;
        rows.Visit([&](auto& keys) {
            std::erase_if(keys, [&](const auto& key) { return !countedTo || CompareKeys(*countedTo, key) < 0; });
        });
    }
    KV_TRY(InsertIds(rows));
    // Steps read the index: the rows last read are read again where they held a changed entry, or now would. Until
    // the list is counted, a changed entry beyond the rows counted may lie in sight, as the steps told of it.
    if (m_window.Meets(changed, now))
        m_window.Clear();
    moved = lostRows || rows.Size() > 0 || m_told.Meets(changed, now);
    if (moved)
        m_told.Clear();
    return Result::Ok;
}
