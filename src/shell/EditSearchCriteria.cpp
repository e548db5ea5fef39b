/*
 * Carries out the search kinds that need no dialog and hands the rest to the search dialogs,
 * returning what became of the query's search.
 */
#include "shell/EditSearchCriteria.h"

#include "engine/query/KVViewQuery.h"
#include "shell/Services.h"

SearchOutcome EditSearchCriteria(KVViewQuery& query, SearchKind kind, QWidget* parent)
{
    switch (kind) {
    case SearchKind::ApplyLast:
        query.ApplyLastSearch();
        return SearchOutcome::Set;
    case SearchKind::Clear:
        query.ClearSearch();
        return SearchOutcome::Cleared;
    // The query is not touched here, yet the caller gets Set.
    case SearchKind::NotifyOnly:
        return SearchOutcome::Set;
    default:
        return SearchDialogs::Provided() ? SearchDialogs::Require().EditCriterion(query, kind, parent)
                                         : SearchOutcome::Unchanged;
    }
}
