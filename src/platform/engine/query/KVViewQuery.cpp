/*
 * Holds the criteria or the fixed selection that an EntryFilter copies when it is built. Searches
 * run through the database's shared search cache, which also keeps the last search.
 */
#include "engine/query/KVViewQuery.h"

#include "engine/OXDatabase.h"
#include "engine/query/EntryFilter.h"
#include "engine/query/OXEntryCollector.h"
#include "engine/query/SearchCache.h"
#include "engine/query/StoredSearch.h"

KVViewQuery::KVViewQuery(OXDatabase& database)
    : m_database(&database)
{
}

Result KVViewQuery::Run(KVTaskFeedbackProtocol& feedback) const
{
    // The filter is thrown away; the answers stay with the database's Searches, where later
    // filters ask for them.
    return EntryFilter(*this, {}).Prepare(feedback);
}

void KVViewQuery::ApplySearch() const
{
    if (!m_criteria.IsEmpty())
        m_database->Searches().SetLastSearch(m_criteria);
}

bool KVViewQuery::HasLastSearch() const
{
    return !m_database->Searches().LastSearch().Only(m_offered).IsEmpty();
}

void KVViewQuery::ApplyLastSearch()
{
    // Replaces all criteria, so without an offered last search they end up empty. While a
    // selection is in force they have no effect until Reset.
    m_criteria = m_database->Searches().LastSearch().Only(m_offered);
}

void KVViewQuery::SelectOnly(OXEntrySet entries)
{
    m_usesCriteria = false;
    // A filter built earlier shares the old set and keeps it alive when this one replaces it.
    m_selection = std::make_shared<const OXEntrySet>(std::move(entries));
}

void KVViewQuery::SelectAll()
{
    m_usesCriteria = false;
    m_selection.reset();
}

void KVViewQuery::Reset()
{
    m_usesCriteria = true;
    m_selection.reset();
}

Fallible<OXEntrySet> KVViewQuery::CollectSearchIds(KVTaskFeedbackProtocol& feedback) const
{
    // Comes first so that the feedback reaches the search; Open is given none.
    KV_TRY(Run(feedback));
    const OXEntryCollector everything(CollectorKind::AllByModification, *this);
    const auto held = everything.Open();
    KV_TRY(everything.Status());

    // In the order of their changes, which the set sorts once.
    std::vector<EntryId> ids;
    for (const OXKey& row : everything.AllRows())
        ids.push_back(row.id);
    return OXEntrySet(std::move(ids));
}

void KVViewQuery::StoreSearch(OXInitFile& settings) const
{
    WriteSearch(settings, m_criteria, m_database->WhoCat());
}

void KVViewQuery::RestoreSearch(OXInitFile& settings)
{
    m_criteria = ReadSearch(settings, m_database->WhoCat());
}
