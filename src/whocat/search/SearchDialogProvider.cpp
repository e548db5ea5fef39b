/*
 * Maps a kind of search to its dialog, runs it on the caller's query and reports what became of
 * the criterion. The dialogs write straight into the query, so the outcome is worked out by
 * comparing the search with a copy taken beforehand. The active view matters in two places:
 * whether messages may be chosen, and whether an assignee search has to be explicit.
 */
#include "whocat/search/SearchDialogProvider.h"

#include "engine/query/KVViewQuery.h"
#include "shell/View.h"
#include "shell/ViewList.h"
#include "whocat/search/KVQBE_SearchDlg.h"
#include "whocat/search/OXCallStatusDlg.h"
#include "whocat/search/OXExpenseTypeDlg.h"
#include "whocat/search/OXFindDateDlg.h"
#include "whocat/search/OXKeyPhraseDialog.h"
#include "whocat/search/OXPrioritySearchDlg.h"
#include "whocat/search/OXTypeSearchDlg.h"
#include "whocat/search/WhocatSearchDialog.h"

namespace {

// What one dialog run yields: the criterion it is mainly for, and whether it was accepted.
struct DialogRun {
    Criterion criterion;
    bool accepted;
};

bool ActiveViewMayShowMessages()
{
    using enum ViewType;
    const ViewType type = ActiveViewType();
    return type == None || type == Messages || type == GlobalList || type == Timeline;
}

bool RunAssigneeCategorySearch(KVViewQuery& query, WhoCatFamily family, QWidget* parent)
{
    WhocatSearchDialog dialog(parent, family, query.Search());
    // The TeamBoard takes its attendees from the criterion, and has none without one.
    const bool teamBoard = ActiveViewType() == ViewType::TeamBoard && &ActiveView()->Query() == &query;
    dialog.SetAlwaysExplicit(family == WhoCatFamily::Assignees && teamBoard);
    return dialog.Execute();
}

DialogRun RunDialog(KVViewQuery& query, SearchKind kind, QWidget* parent)
{
    SearchCriteria& search = query.Search();
    switch (kind) {
    case SearchKind::Word:
        return {Criterion::Words, OXKeyPhraseDialog(parent, query).Execute()};
    case SearchKind::Category:
        return {Criterion::Categories, RunAssigneeCategorySearch(query, WhoCatFamily::Categories, parent)};
    case SearchKind::Assignee:
        return {Criterion::Assignees, RunAssigneeCategorySearch(query, WhoCatFamily::Assignees, parent)};
    case SearchKind::Priority:
        return {Criterion::Priority, OXPrioritySearchDlg(parent, search.priority).Execute()};
    case SearchKind::EntryType:
        return {Criterion::EntryTypes, OXTypeSearchDlg(parent, query, ActiveViewMayShowMessages()).Execute()};
    case SearchKind::CallStatus:
        return {Criterion::CallStatus, OXCallStatusDlg(parent, query).Execute()};
    case SearchKind::ExpenseType:
        return {Criterion::ExpenseTypes, OXExpenseTypeDlg(parent, query).Execute()};
    case SearchKind::Custom:
        return {Criterion::Custom, KVQBE_SearchDlg(parent, query).Execute()};
    default:
        // A kind without a dialog, such as Clear, counts as not accepted and changes nothing, so
        // EditCriterion answers Unchanged.
        return {};
    }
}

} // namespace

SearchOutcome SearchDialogProvider::EditCriterion(KVViewQuery& query, SearchKind kind, QWidget* parent)
{
    // This has to be a copy; a reference would show the dialog's changes and the comparison below
    // would find no difference.
    const SearchCriteria before = query.Search();
    const DialogRun run = RunDialog(query, kind, parent);
    const bool inForce = query.Search().Has(run.criterion);
    // A cancelled dialog may still have changed another criterion, through a dialog of its own.
    if (query.Search() == before && !(run.accepted && inForce))
        return SearchOutcome::Unchanged;
    // Accepting a word search without altering it gives Set, because the criterion is in force.
    // Accepting with none before and none after gives Unchanged, and removing an existing one
    // gives Cleared.
    return inForce ? SearchOutcome::Set : SearchOutcome::Cleared;
}

std::optional<PackedDateTime> SearchDialogProvider::AskFindDate(PackedDateTime proposed, QWidget* parent)
{
    OXFindDateDlg dialog(parent, proposed);
    return dialog.Execute() ? std::optional(dialog.Date()) : std::nullopt;
}
