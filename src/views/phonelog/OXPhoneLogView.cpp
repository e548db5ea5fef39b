/*
 * Describes the phone log to the list view, which does the rest: three modes that list all calls
 * or those of one direction, with the commands, searches and entry type that go with them.
 */
#include "views/phonelog/OXPhoneLogView.h"

namespace {

using enum Command;

// Bits of the option word: which calls are listed.
constexpr std::uint32_t IncomingCallsOption = 0x10000;
constexpr std::uint32_t OutgoingCallsOption = 0x1000;

// The mode for all calls carries the option bits of both directions, and the others one each.
// Those two also hide the type column, as their lists are limited to one direction. `storedSort`
// does not follow the order of the list.
std::vector<ListMode> Modes()
{
    return {
        {.command = ShowAllCalls,
         .storedSort = 2,
         .kind = CollectorKind::PhoneCalls,
         .descending = true,
         .caption = "Phone Log - All Calls",
         .optionBits = IncomingCallsOption | OutgoingCallsOption},
        {.command = ShowIncomingCalls,
         .storedSort = 0,
         .kind = CollectorKind::IncomingCalls,
         .descending = true,
         .caption = "Phone Log - Incoming Calls",
         .hiddenColumns = {FieldCode::CallOrExpenseType},
         .optionBits = IncomingCallsOption},
        {.command = ShowOutgoingCalls,
         .storedSort = 1,
         .kind = CollectorKind::OutgoingCalls,
         .descending = true,
         .caption = "Phone Log - Outgoing Calls",
         .hiddenColumns = {FieldCode::CallOrExpenseType},
         .optionBits = OutgoingCallsOption},
    };
}

ListDescription Description()
{
    // The commands stand in another order here than in Modes(), so the two are matched by command
    // and not by place.
    const ListCommands commands{.modes = {ShowIncomingCalls, ShowOutgoingCalls, ShowAllCalls},
                                .groupings = {GroupByAssignee, GroupByCategory}};
    return {
        .view = {.type = ViewType::PhoneLog,
                 .help = help::PhoneLog,
                 .colour = ViewColour::Blue,
                 .menu = commands.MenuItems(),
                 .displayButtons = commands.DisplayItems(),
                 .searchButtons = DatedListSearchItems(SearchByCallStatus),
                 .offeredSearches = BasicCriteria | Criterion::CallStatus},
        .modes = Modes(),
        .entryType = EntryType::PhoneCall,
    };
}

} // namespace

OXPhoneLogView::OXPhoneLogView()
    : OXListView(Description())
{
    // Runs once the base class has its description.
    SetupWindow();
}
