#include "engine/query/CollectedList.h"

#include "engine/OXDatabase.h"
#include "engine/query/CountedIds.h"
#include "engine/query/CountedKeys.h"
#include "engine/query/WholeKeys.h"
#include "engine/sql/Transaction.h"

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

/// Whether two plans read the list alike, so that rows read by one serve the other.
bool ReadAlike(const ListPlan& one, const ListPlan& other)
{
    return one.shape == other.shape && one.ordered == other.ordered && one.stepsByKey == other.stepsByKey;
}

} // namespace

CollectedList::CollectedList()
    : m_rows(std::make_unique<WholeKeys>(m_state))
{
}

CollectedList::~CollectedList() = default;

void CollectedList::Update(OXDatabase& database, ListTerms terms, const ListPeriod& period)
{
    // The facts of the file that the plan is decided from are read at the first reading, and again after a failure,
    // a file that went back (replaced or rebuilt) or more changes than a patch takes in: a new search or grouping
    // leaves them as they were, and a change reads again only those that it may change.
    const bool newFile = m_state.database != &database || !m_state.terms || m_status != Result::Ok;
    m_state.database = &database;
    const ReadSnapshot snapshot(database.Sql());
    const qint64 stamp = database.ChangeStamp();
    const bool wentBack = stamp < m_state.stamp;
    const bool newTerms = newFile || wentBack || m_state.terms != terms;
    const bool newPeriod = m_state.period != period;
    if (!newTerms && !newPeriod && stamp == m_state.stamp)
        return;

    std::vector<EntryId> changed;
    if (!newTerms && stamp != m_state.stamp)
        changed = database.ChangesBetween(m_state.stamp, stamp);
    std::sort(changed.begin(), changed.end());

    m_state.terms = std::move(terms);
    m_state.period = period;
    m_state.stamp = stamp;
    const Result earlierStatus = m_status;
    const bool manyChanged = changed.size() > MostPatchedEntries;
    m_status = CatchUp(changed, newFile || wentBack || manyChanged, newTerms || manyChanged, newPeriod);
    if (m_status != Result::Ok && earlierStatus == Result::Ok)
        ++m_revision;
    if (m_status != Result::Ok)
        Clear();
}

Result CollectedList::CatchUp(const std::vector<EntryId>& changed, bool newFacts, bool newTerms, bool newPeriod)
{
    KV_TRY(m_state.terms->filter.Prepare());
    const OXEntrySet* found = m_state.terms->filter.Candidates();
    m_state.found = found ? BoundIds(found->Ids()) : BoundIds();
    SqlConnection& sql = m_state.database->Sql();
    if (newFacts)
        m_state.facts = ReadFileFacts(sql, *m_state.terms, m_state.database->ListFacts(), m_state.stamp);
    else if (!changed.empty())
        ReadChangingFacts(sql, *m_state.terms, m_state.facts);
    const ListPlan plan = PlanList(*m_state.terms, *m_state.period, m_state.facts);
    // A list read in its index's order is read anew once a change means that the index can no longer serve it: a
    // sort key with a character from U+E000 on leaves the index's order otherwise than the list's, and a search's
    // answer may have shrunk to a few entries, which are read by their ids.
    const bool newPlan = !ReadAlike(plan, m_state.plan);
    m_state.plan = plan;

    // The period's rows are read whole after the series, changed entries with them.
    const bool seriesCovered = m_state.seriesDays.Covers(m_state.period->SeriesDays()) &&
                               (m_state.seriesCarried || !m_state.period->TakesOverdue());
    if (newTerms || !seriesCovered || newPlan) {
        KV_TRY(ReadSeries());
        return ReadPeriod();
    }
    if (!changed.empty())
        KV_TRY(Patch(changed));
    return newPeriod ? ReadPeriod() : Result::Ok;
}

Result CollectedList::ReadSeries()
{
    m_state.series.clear();
    m_state.seriesDays = {PackedDateTime::Latest(), PackedDateTime()};
    const DayRange days = WithMargin(m_state.period->SeriesDays());
    const bool carried = m_state.period->TakesOverdue();
    KV_TRY(m_state.Reader().ReadSeries(days, carried, NoEntry, m_state.series));
    m_state.seriesDays = days;
    m_state.seriesCarried = carried;
    return Result::Ok;
}

Result CollectedList::ReadPeriod()
{
    Clear();
    switch (m_state.plan.shape) {
    case RowShape::Whole:
        break;
    case RowShape::CountedKeys:
        m_rows = std::make_unique<CountedKeys>(m_state, m_mostLeftOut);
        break;
    case RowShape::CountedIds:
        m_rows = std::make_unique<CountedIds>(m_state, m_mostLeftOut);
        break;
    }
    KV_TRY(m_rows->Read());
    // A list read in order counts its first step as it is read, so a short list is counted at once.
    KV_TRY(Settle(m_rows->CountOn(m_state.countingStep)));
    NoteChange();
    return Result::Ok;
}

Result CollectedList::Patch(const std::vector<EntryId>& changed)
{
    const auto isChanged = ChangedTest(changed);
    // The index of the occurrences reads the series, which move here, until it is made again below.
    m_state.occurrences = {};
    std::erase_if(m_state.series, [&](const ListedSeries& series) { return isChanged(series.key.id); });
    const std::size_t keptSeries = m_state.series.size();
    const ListReader reader = m_state.Reader();
    for (const EntryId id : changed)
        KV_TRY(reader.ReadSeries(m_state.seriesDays, m_state.seriesCarried, id, m_state.series));
    m_state.newSeries = m_state.series.size() - keptSeries;
    bool moved = false;
    KV_TRY(m_rows->Patch(changed, moved));
    if (moved)
        NoteChange();
    else
        IndexOccurrences(); // the series have moved in their vector, where the index reads them
    return Result::Ok;
}

Result CollectedList::Settle(Result result)
{
    if (result != Result::Ok)
        return result;
    if (std::optional<KeyList> keys = m_rows->TakeCountedKeys())
        m_rows = std::make_unique<WholeKeys>(m_state, std::move(*keys));
    return Result::Ok;
}

void CollectedList::NoteChange()
{
    ++m_revision;
    IndexOccurrences();
}

void CollectedList::IndexOccurrences()
{
    const ListPeriod& period = *m_state.period;
    m_state.occurrences = period.ExpandsLazily() ? OXDateIndex(m_state.series, period.Days()) : OXDateIndex();
}

void CollectedList::Clear()
{
    ++m_reading;
    m_rows = std::make_unique<WholeKeys>(m_state);
    m_state.occurrences = {};
}

bool CollectedList::CountOn()
{
    if (!m_rows->IsCounted())
        Answered(m_rows->CountOn(m_state.countingStep));
    return m_rows->IsCounted();
}

std::size_t CollectedList::Count()
{
    if (!m_rows->IsCounted() && !Answered(m_rows->CountRest(m_state)))
        return 0;
    return m_rows->Count();
}

std::size_t CollectedList::IndexOf(const OXKey& key)
{
    if (!m_rows->IsCounted() && !Answered(m_rows->CountRest(m_state)))
        return 0;
    std::size_t index = 0;
    return Answered(m_rows->IndexOf(key, index)) ? index : 0;
}

std::optional<OXKey> CollectedList::At(std::size_t index)
{
    // Counted only as far as the place, where the rows counted so far are the list's first.
    while (!m_rows->Places(index) && !CountOn()) {
    }
    std::optional<OXKey> key;
    return Answered(m_rows->At(index, key)) ? key : std::nullopt;
}

std::optional<OXKey> CollectedList::FirstOf(EntryId id)
{
    std::optional<OXKey> key;
    return Answered(m_rows->FirstOf(id, key)) ? key : std::nullopt;
}

std::optional<OXKey> CollectedList::Step(const KeyStep& step)
{
    std::optional<OXKey> row;
    return Answered(m_rows->Step(step, row)) ? row : std::nullopt;
}

std::optional<OXKey> CollectedList::Near(double fraction)
{
    std::optional<OXKey> key;
    return Answered(m_rows->Near(fraction, key)) ? key : std::nullopt;
}

bool CollectedList::Answered(Result result)
{
    // A screen that a step answered short of the count is read again once the count tells more.
    if (m_rows->TakeToldMore())
        ++m_revision;
    m_status = Settle(result);
    if (m_status == Result::Ok)
        return true;
    ++m_revision;
    Clear();
    return false;
}
