/*
 * Describes the three message folders as modes of the generic list view, so that switching folders
 * changes the collector, caption, hidden column and menu text without any code here. The view adds
 * behaviour of its own only on activation, when it passes the state of waiting messages to the
 * database's listener.
 */
#include "views/messages/OXEMailView.h"

#include "engine/KVDBListener.h"
#include "engine/OXDatabase.h"
#include "shell/Shell.h"

namespace {

using enum Command;

// Bits of the option word: the folder shown.
constexpr std::uint32_t IncomingOption = 0x0800;
constexpr std::uint32_t OutgoingOption = 0x1000;
constexpr std::uint32_t HistoryOption = 0x2000;

// Both texts belong to the same command, SearchByAssignee. The mode shown decides which one the
// menu carries, as the person sought is the sender in two folders and the recipient in the third.
constexpr char BySenderItem[] = "by Sen&der...\tCtrl+D";
constexpr char ByRecipientItem[] = "by Rec&ipient...\tCtrl+I";

std::vector<ListMode> Modes()
{
    // Each folder hides the column for the user's own side: outgoing messages drop Owner,
    // captioned "From", and the other two drop MailTo.
    return {
        {.command = ShowIncomingMessages,
         .storedSort = 0,
         .kind = CollectorKind::IncomingMessages,
         .descending = true,
         .caption = "Incoming Messages",
         .hiddenColumns = {FieldCode::MailTo},
         .menuTexts = {{SearchByAssignee, BySenderItem}},
         .optionBits = IncomingOption},
        {.command = ShowOutgoingMessages,
         .storedSort = 1,
         .kind = CollectorKind::OutgoingMessages,
         .descending = true,
         .caption = "Outgoing Messages",
         .hiddenColumns = {FieldCode::Owner},
         .menuTexts = {{SearchByAssignee, ByRecipientItem}},
         .optionBits = OutgoingOption},
        {.command = ShowSavedMessages,
         .storedSort = 2,
         .kind = CollectorKind::MessageHistory,
         .descending = true,
         .caption = "Incoming Messages History",
         .hiddenColumns = {FieldCode::MailTo},
         .menuTexts = {{SearchByAssignee, BySenderItem}},
         .optionBits = HistoryOption},
    };
}

ListDescription Description()
{
    // The mode commands listed here must match those in Modes(), which say what each of them
    // shows.
    const ListCommands commands{.modes = {ShowIncomingMessages, ShowOutgoingMessages, ShowSavedMessages},
                                .groupings = {GroupByCategory}};
    return {
        .view = {.type = ViewType::Messages,
                 .help = help::Messages,
                 .colour = ViewColour::Pink,
                 .menu = commands.MenuItems(),
                 .displayButtons = commands.DisplayItems()},
        .modes = Modes(),
        .entryType = EntryType::Message,
        .captions = {{FieldCode::Date, FieldCaption(FieldCode::DateCreated)},
                     {FieldCode::MailTo, "Mail To"},
                     {FieldCode::Owner, "From"},
                     {FieldCode::Urgent, "Urgent"}},
        .switches = {TimeOnListSwitch()},
    };
}

} // namespace

OXEMailView::OXEMailView()
    : OXListView(Description())
{
    SetupWindow();
}

void OXEMailView::ActivateView(bool activated)
{
    // Notifies only when the view goes from inactive to active. The test stands before the base
    // class call so that IsActiveView() still tells the earlier state.
    if (activated && !IsActiveView())
        CurrentDatabase().Listener().NotifyNewMessage(CurrentDatabase().HasWaitingMessages(), NoEntry);
    OXListView::ActivateView(activated);
}
