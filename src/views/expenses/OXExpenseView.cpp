/*
 * Sets up an expense list as nothing but a description for OXListView, which supplies the
 * behaviour. The three modes differ in their collector, caption and option bits, and they are
 * offered both in the menu and on the ribbon. The constructor passes the description to the base
 * class and then sets up the window.
 */
#include "views/expenses/OXExpenseView.h"

namespace {

using enum Command;

// Bits of the option word: which expenses are listed.
constexpr std::uint32_t SubmittedOption = 0x20000;
constexpr std::uint32_t UnsubmittedOption = 0x40000;

// The stored number belongs to the mode, not to its place here: Unsubmitted comes first but is
// stored as 1. Changing a number would make saved settings select another list. The bits for All
// are those of the other two combined.
std::vector<ListMode> Modes()
{
    return {
        {.command = ShowUnsubmittedExpenses,
         .storedSort = 1,
         .kind = CollectorKind::UnsubmittedExpenses,
         .descending = true,
         .caption = "ExpenseBoard - Unsubmitted",
         .optionBits = UnsubmittedOption},
        {.command = ShowSubmittedExpenses,
         .storedSort = 0,
         .kind = CollectorKind::SubmittedExpenses,
         .descending = true,
         .caption = "ExpenseBoard - Submitted",
         .optionBits = SubmittedOption},
        {.command = ShowAllExpenses,
         .storedSort = 2,
         .kind = CollectorKind::Expenses,
         .descending = true,
         .caption = "ExpenseBoard - All",
         .optionBits = SubmittedOption | UnsubmittedOption},
    };
}

ListDescription Description()
{
    // Menu and ribbon offer the same modes in a different order, so a new mode has to be added to
    // both lists. The groupings are shared.
    const ListCommands inMenu{.modes = {ShowSubmittedExpenses, ShowUnsubmittedExpenses, ShowAllExpenses},
                              .groupings = {GroupByAssignee, GroupByCategory}};
    const ListCommands onRibbon{.modes = {ShowUnsubmittedExpenses, ShowSubmittedExpenses, ShowAllExpenses},
                                .groupings = inMenu.groupings};
    return {
        .view = {.type = ViewType::ExpenseBoard,
                 .help = help::ExpenseBoard,
                 .colour = ViewColour::Green,
                 .menu = inMenu.MenuItems(),
                 .displayButtons = onRibbon.DisplayItems(),
                 .searchButtons = DatedListSearchItems(SearchByExpenseType),
                 .offeredSearches = BasicCriteria | Criterion::ExpenseTypes},
        .modes = Modes(),
        .entryType = EntryType::Expense,
    };
}

} // namespace

OXExpenseView::OXExpenseView()
    : OXListView(Description())
{
    SetupWindow();
}
