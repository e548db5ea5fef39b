/*
 * Runs searches in the active view and keeps the related menu items in step with it. One table
 * serves both jobs: it links each command to its kind of search, and says in which views the item
 * is offered and which criteria check it. A search first lets the view set its criteria, then runs
 * with a progress display, and only then is applied and shown. If the run fails or is stopped, the
 * search is cleared instead. The item states are refreshed after either result.
 */
#include "app/commands/SearchCommands.h"

#include "database/maintenance/OXRebuildDBDlg.h"
#include "engine/OXDatabase.h"
#include "engine/query/KVViewQuery.h"
#include "engine/query/SearchCache.h"
#include "os/Messages.h"
#include "shell/Services.h"
#include "shell/Shell.h"
#include "ui/LiveProgressDialog.h"

namespace {

struct CriterionCommand {
    Command command;
    SearchKind kind;
    /// Any of these gives the item its check mark.
    Criteria checkedBy;
    /// Empty for all views.
    std::vector<ViewType> views = {};
};

// Works on its own copy of the list: {PhoneLog} comes back as PhoneLog plus the five views named
// here, six in all.
std::vector<ViewType> MixedViewsAnd(std::vector<ViewType> views)
{
    using enum ViewType;
    views.insert(views.end(), {DailyPlanner, WeeklyPlanner, MonthlyPlanner, GlobalList, Timeline});
    return views;
}

// A criterion may check more than one item. With a call status in force, a planner checks both
// Call Status and Entry Type, while the Phone Log checks only Call Status, because Entry Type is
// not offered there.
const CriterionCommand CriterionCommands[] = {
    {Command::SearchByWord, SearchKind::Word, Criterion::Words},
    {Command::SearchByAssignee, SearchKind::Assignee, Criterion::Assignees},
    {Command::SearchByCategory, SearchKind::Category, Criterion::Categories},
    {Command::SearchByPriority, SearchKind::Priority, Criterion::Priority,
     MixedViewsAnd({ViewType::TaskList, ViewType::Messages})},
    {Command::SearchByCallStatus, SearchKind::CallStatus, Criterion::CallStatus, MixedViewsAnd({ViewType::PhoneLog})},
    {Command::SearchByExpenseType, SearchKind::ExpenseType, Criterion::ExpenseTypes,
     MixedViewsAnd({ViewType::ExpenseBoard})},
    {Command::SearchByEntryType, SearchKind::EntryType,
     Criterion::EntryTypes | Criterion::CallStatus | Criterion::ExpenseTypes, MixedViewsAnd({ViewType::Messages})},
    {Command::CustomSearch, SearchKind::Custom, Criterion::Custom, {ViewType::AddressList}},
};

/// Looks through the database now, so that a long search shows its progress and can be stopped.
bool CarryOut(const KVViewQuery& query)
{
    // A word search without the text index reads the words of every entry, a few tenths of a second in a large file.
    LiveProgressDialog progress(MainWindow());
    return Succeeded(query.Run(progress), "The search failed.");
}

void RunSearchCommand(SearchKind kind)
{
    View* view = ActiveView();
    // False from the view ends the command before the selection or the display is touched.
    if (!view || !view->RunSearch(kind))
        return;
    // Runs before the search is applied, so a failed or stopped run never becomes the view's
    // search; the view is told to clear its criteria instead.
    const bool searched = CarryOut(view->Query());
    if (searched)
        view->Query().ApplySearch();
    else
        view->RunSearch(SearchKind::Clear);
    // The selection may hold entries that the new result no longer shows, so it is emptied before
    // the view is refreshed.
    Selection().Clear();
    view->ShowSearchResult();
    UpdateSearchCommandStates();

    // What cannot be read stays out of the answer, as it stays out of the lists, until a rebuild drops it.
    const int passedOver = CurrentDatabase().Searches().PassedOver();
    if (!searched || passedOver == 0)
        return;
    ShowWarning(passedOver == 1 ? QString("The search passed over an address that cannot be read.")
                                : QString("The search passed over %1 addresses that cannot be read.").arg(passedOver));
    // Nothing follows here that depends on the user's answer, so it is dropped.
    static_cast<void>(OfferRebuild(CurrentDatabase().Path()));
}

bool IsGrouped(const View& view)
{
    return view.IsGroupedByCategory() || view.IsGroupedByAssignee();
}

bool IsOffered(const CriterionCommand& item, const View& view)
{
    // Counterpart of the rule in UpdateSearchCommandStates that withholds grouping while a
    // priority search is in force: the two exclude each other.
    if (item.kind == SearchKind::Priority && IsGrouped(view))
        return false;
    return item.views.empty() || std::ranges::count(item.views, view.GetViewType()) > 0;
}

/// Find jumps to a date or a name, which a list in another order does not have.
bool CanFind(const View& view)
{
    using enum Command;
    constexpr Command OtherOrders[] = {SortNotesByTitle, SortNotesByPosition, ShowTasksByPriority};
    return !IsGrouped(view) && std::ranges::count(OtherOrders, view.Mode()) == 0;
}

void SetState(Command command, bool enabled, bool checked = false)
{
    EnableCommandItem(command, enabled);
    // A disabled item never keeps its check mark: enabled false with checked true still gives an
    // unchecked item.
    CheckCommandItem(command, enabled && checked);
}

} // namespace

void BindSearchCommands()
{
    // Without the search dialogs the criterion commands stay unbound, but Apply Last Search and
    // Clear Search are bound either way.
    if (SearchDialogs::Provided()) {
        for (const CriterionCommand& item : CriterionCommands)
            Commands().Bind(item.command, [kind = item.kind] { RunSearchCommand(kind); });
    }
    Commands().Bind(Command::ApplyLastSearch, [] { RunSearchCommand(SearchKind::ApplyLast); });
    Commands().Bind(Command::ClearSearch, [] { RunSearchCommand(SearchKind::Clear); });
}

void UpdateSearchCommandStates()
{
    View* view = ActiveView();
    // With no active view the criteria are empty, so nothing counts as searching and Clear Search
    // is disabled.
    const Criteria inForce = view ? view->Query().Search().InForce() : Criteria();
    for (const CriterionCommand& item : CriterionCommands)
        SetState(item.command, view && IsOffered(item, *view), inForce.testAnyFlags(item.checkedBy));

    const bool searching = inForce.testAnyFlags(AllCriteria);
    // False without a view, which is what allows the grouping lines below to call methods on view
    // after testing only this flag.
    const bool mayGroup = view && !inForce.testFlag(Criterion::Priority);
    SetState(Command::ClearSearch, searching);
    SetState(Command::ApplyLastSearch, view && view->Query().HasLastSearch());
    SetState(Command::GroupByAssignee, mayGroup && view->HasDueDates(), view && view->IsGroupedByAssignee());
    SetState(Command::GroupByCategory, mayGroup && view->IsListView(), view && view->IsGroupedByCategory());
    SetState(Command::TimeScan, IsPlanner(ActiveViewType()));
    SetState(Command::Find, view && CanFind(*view));
    SetState(Command::SelectAll, view && view->GetViewType() != ViewType::TeamBoard);
    if (view)
        view->UpdateRibbonSearch(searching);
}
