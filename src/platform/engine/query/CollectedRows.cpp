#include "engine/query/CollectedRows.h"

#include "engine/OXDatabase.h"
#include "engine/sql/Transaction.h"

#include <map>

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

} // namespace

void CollectedRows::Update(OXDatabase& database, ListTerms terms, const ListPeriod& period)
{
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
    const Result earlierStatus = m_status;
    m_status = CatchUp(database, changed, newTerms || changed.size() > MostPatchedEntries, newPeriod);
    if (m_status != Result::Ok && earlierStatus == Result::Ok)
        ++m_revision;
    if (m_status != Result::Ok) {
        m_keys.clear();
        m_occurrences = {};
    }
}

std::optional<OXKey> CollectedRows::Step(const KeyStep& step) const
{
    return step.Nearer(step.Take(m_keys), m_occurrences.Step(step));
}

Result CollectedRows::CatchUp(OXDatabase& database, const std::vector<EntryId>& changed, bool newTerms, bool newPeriod)
{
    KV_TRY(m_terms->filter.Prepare());
    const ListReader reader(database.Sql(), *m_terms);
    // The period's rows are read whole after the series, changed entries with them.
    if (newTerms || !m_seriesDays.Covers(m_period->SeriesDays())) {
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
    KV_TRY(reader.ReadSeries(days, NoEntry, m_series));
    m_seriesDays = days;
    return Result::Ok;
}

Result CollectedRows::ReadPeriod(const ListReader& reader)
{
    m_keys.clear();
    KV_TRY(reader.ReadRows(*m_period, NoEntry, m_keys));
    for (const ListedSeries& series : m_series)
        m_period->AddRows(series, m_keys);
    SortKeys();
    NoteChange();
    return Result::Ok;
}

Result CollectedRows::Patch(const ListReader& reader, const std::vector<EntryId>& changed)
{
    const auto isChanged = [&](EntryId id) { return std::binary_search(changed.begin(), changed.end(), id); };
    const bool lostRows = std::erase_if(m_keys, [&](const OXKey& key) { return isChanged(key.id); }) > 0;
    std::erase_if(m_series, [&](const ListedSeries& series) { return isChanged(series.key.id); });

    const auto keptKeys = std::ssize(m_keys);
    const std::size_t keptSeries = m_series.size();
    for (const EntryId id : changed) {
        KV_TRY(reader.ReadRows(*m_period, id, m_keys));
        KV_TRY(reader.ReadSeries(m_seriesDays, id, m_series));
    }
    for (std::size_t index = keptSeries; index < m_series.size(); ++index)
        m_period->AddRows(m_series[index], m_keys);

    std::sort(m_keys.begin() + keptKeys, m_keys.end());
    std::inplace_merge(m_keys.begin(), m_keys.begin() + keptKeys, m_keys.end());
    if (lostRows || std::ssize(m_keys) > keptKeys)
        NoteChange();
    return Result::Ok;
}

void CollectedRows::SortKeys()
{
    // A scan through an index on the sort key gives its rows in order, and the occurrences of series come after
    // them, so only the rest needs sorting. Keys are unique, so the order needs no stable sort either.
    const auto sorted = std::is_sorted_until(m_keys.begin(), m_keys.end());
    if (sorted != m_keys.end() && IsSortedInGroups()) {
        MoveIntoGroups();
        return;
    }
    std::sort(sorted, m_keys.end());
    std::inplace_merge(m_keys.begin(), sorted, m_keys.end());
}

bool CollectedRows::IsSortedInGroups() const
{
    return m_terms->groups.GetGrouping() != Grouping::None &&
           std::is_sorted(m_keys.begin(), m_keys.end(),
                          [](const OXKey& left, const OXKey& right) { return left.CompareInGroup(right) < 0; });
}

void CollectedRows::MoveIntoGroups()
{
    // Each group's rows keep the order in which they came: a place is counted out for each one.
    std::map<int, std::size_t> places;
    for (const OXKey& key : m_keys)
        ++places[key.group];
    std::size_t place = 0;
    for (auto& [group, count] : places)
        place += std::exchange(count, place);

    std::vector<OXKey> grouped(m_keys.size());
    for (OXKey& key : m_keys)
        grouped[places[key.group]++] = std::move(key);
    m_keys = std::move(grouped);
}

void CollectedRows::NoteChange()
{
    ++m_revision;
    m_occurrences = m_period->ExpandsLazily() ? OXDateIndex(m_series, m_period->Days()) : OXDateIndex();
}
