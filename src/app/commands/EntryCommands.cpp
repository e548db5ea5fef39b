/*
 * Binds the commands that act on entries and works out when they are enabled. Most handlers take
 * their entries from the shared selection; deleting and finishing go through RunBatch, which
 * applies one OXEntry operation to the selected entries and then clears the selection. Dialogs are
 * reached through the EntryEditing service. UpdateEntryCommandStates reads the selection, the
 * active view and the link mode, and must run again when one of them changes.
 */
#include "app/commands/EntryCommands.h"

#include "engine/OXDatabase.h"
#include "engine/OXEntry.h"
#include "os/Messages.h"
#include "shell/ApplyToSelectedEntries.h"
#include "shell/EntryMessages.h"
#include "shell/Permissions.h"
#include "shell/Services.h"
#include "shell/Shell.h"
#include "ui/WaitCursor.h"
#include "viewkit/ribbon/OXMainRibbon.h"

#include <QClipboard>

namespace {

constexpr char Modify[] = "Modify";
constexpr char Delete[] = "Delete";
constexpr char Finish[] = "Finish";

struct TypeCommands {
    EntryType type;
    Command add;
    Command change;
};

// This table serves both the binding and the enabling of the commands, so a new entry type needs a
// row here to get either.
constexpr TypeCommands CommandsOfTypes[] = {
    {EntryType::Note, Command::NewNote, Command::ChangeToNote},
    {EntryType::Address, Command::NewAddress, Command::ChangeToAddress},
    {EntryType::Schedule, Command::NewSchedule, Command::ChangeToSchedule},
    {EntryType::Task, Command::NewTask, Command::ChangeToTask},
    {EntryType::Message, Command::NewMessage, Command::ChangeToMessage},
    {EntryType::PhoneCall, Command::NewPhoneCall, Command::ChangeToPhoneCall},
    {EntryType::Expense, Command::NewExpense, Command::ChangeToExpense},
};

void CommitEditorText()
{
    if (View* view = ActiveView())
        view->CommitEditorText();
}

void CmNewEntry(EntryType type)
{
    // Only a new message needs the messaging check; for other types it is not even asked.
    if (type != EntryType::Message || CheckMessagingAllowed())
        EntryEditing::Require().NewEntry(type);
}

void CmChangeType(EntryType type)
{
    CommitEditorText();
    // The selection stays when the type was not changed, so the user can try again.
    if (EntryEditing::Require().ChangeSelectedEntryType(type))
        Selection().Clear();
}

void CmModifyEntry()
{
    CommitEditorText();
    const std::vector<ShownEntry> entries = Selection().Entries();
    // A single entry opens in its own dialog without a question. Several are changed together,
    // after a confirmation; an empty selection does nothing.
    if (entries.size() == 1) {
        OpenEntry(entries.front().id, entries.front().date);
    } else if (!entries.empty() && ConfirmEntryAction(Modify, Selection().Count())) {
        EntryEditing::Require().ModifySelection();
        if (View* view = ActiveView())
            view->Window().setFocus();
    }
}

using BatchOperation = Result (OXEntry::*)(EntryBatch&);

/// Returns what the user answered on the way.
EntryBatch RunBatch(BatchOperation operation, const QString& action, const QString& right)
{
    CommitEditorText();
    // One batch is passed by reference through all the entries, so what an operation notes in it,
    // such as the reply, reaches the caller.
    EntryBatch batch{.inMessagesView = ActiveViewType() == ViewType::Messages,
                     .useViewDate = IsPlanner(ActiveViewType())};
    const int refused = ApplyToSelectedEntries([&](OXEntry& entry, const ShownEntry& shown) {
        // The day is set afresh for each entry. Otherwise the date of a generated occurrence would
        // carry over to an ordinary entry after it.
        batch.day = shown.generatedOccurrence ? shown.date : PackedDateTime();
        const Result result = (entry.*operation)(batch);
        // A No to an operation's own question is passed on as a cancellation, so it is not handled
        // as a NotConfirmed failure.
        return result == Result::NotConfirmed ? Result::Cancelled : result;
    });
    if (refused > 0)
        ShowEntriesInUseMessage(action, refused, right);
    Selection().Clear();
    return batch;
}

void CmDeleteEntry()
{
    if (Selection().DeletesDirectly() || ConfirmEntryAction(Delete, Selection().Count()))
        RunBatch(&OXEntry::DeleteEntry, Delete, Delete);
}

void FinishMessages()
{
    // Read now, because a message that nobody keeps is gone once it is finished.
    OXEntry message(CurrentDatabase());
    // The id must also be taken before RunBatch, which clears the selection. If reading fails, the
    // messages are still finished, but no reply is offered.
    const bool canReply = message.ReadById(Selection().FirstEntryId()) == Result::Ok;
    const ReplyMode reply = RunBatch(&OXEntry::FinishMessage, Finish, Modify).reply;
    if (reply != ReplyMode::None && canReply)
        EntryEditing::Require().RespondToMessage(std::move(message), reply);
}

void CmFinishEntry()
{
    // The question is asked here once for both branches, before anything is committed or changed.
    if (!ConfirmEntryAction(Finish, Selection().Count()))
        return;
    if (ActiveViewType() == ViewType::Messages)
        FinishMessages();
    else
        RunBatch(&OXEntry::FinishTask, Finish, Modify);
}

Result Duplicate(EntryId id)
{
    // The wait cursor ends with this function, so it is gone before CmDuplicateEntry shows an
    // error.
    const WaitCursor wait;
    OXEntry entry(CurrentDatabase());
    KV_TRY(entry.ReadById(id));
    // The right to view can be judged only once the record has been read. An entry that the user
    // may not see is not copied.
    return entry.CanView() ? entry.WriteAsNew() : Result::AccessDenied;
}

void CmDuplicateEntry()
{
    // The id is taken before the commit, so a selection that changes during it cannot switch the
    // command to another entry.
    const EntryId id = Selection().FirstEntryId();
    CommitEditorText();
    ReportError(Duplicate(id), "The entry cannot be duplicated.");
}

void DropUnwantedAddress(AddressFields& address)
{
    // There is something to ask only when both addresses are filled.
    if (address.work.IsEmpty() || address.home.IsEmpty())
        return;
    if (const std::optional<AddressChoice> choice = EntryEditing::Require().AskWorkOrHome())
        (*choice == AddressChoice::Work ? address.home : address.work) = {};
}

void CmCopyEntry()
{
    OXEntry entry(CurrentDatabase());
    if (!Succeeded(entry.ReadById(Selection().FirstEntryId()), "The entry cannot be copied."))
        return;
    // This changes only the copy in memory, which is never written back; the stored entry keeps
    // both addresses.
    DropUnwantedAddress(entry.Record().address);
    QGuiApplication::clipboard()->setText(entry.GetClipboardText());
}

void CmLinkEntry()
{
    // The same command ends a link mode that is under way, whatever is selected. Starting one
    // takes exactly one entry.
    if (LinkMode* linking = LinkMode::Get())
        linking->EndLinkMode();
    else if (Selection().Count() == 1)
        EntryEditing::Require().BeginLinkMode(Selection().FirstEntryId());
    else
        ShowInformation("Select only one entry.");
    // Link mode affects which commands are enabled, and it may have begun or ended without a
    // change of the selection.
    UpdateEntryCommandStates();
}

void BindDialogCommands(CommandTable& commands, OXMainRibbon& ribbon)
{
    for (const TypeCommands& item : CommandsOfTypes) {
        commands.Bind(item.add, [type = item.type] { CmNewEntry(type); });
        commands.Bind(item.change, [type = item.type] { CmChangeType(type); });
    }
    for (const Command command : {Command::AddEntry, Command::ChangeType})
        commands.Bind(command, [&ribbon, command] { ribbon.DropMenu(command); });
    commands.Bind(Command::ModifyEntry, CmModifyEntry);
    commands.Bind(Command::LinkEntry, CmLinkEntry);
}

bool HoldsFinishableEntry(const OXSelectionMgr& selection)
{
    // Schedules and phone calls do not count as finishable. Two schedules and one call give 3 > 3,
    // which is false; with a task added it is 4 > 3, and one such entry is enough.
    return selection.Count() > selection.Count(EntryType::Schedule) + selection.Count(EntryType::PhoneCall);
}

} // namespace

void BindEntryCommands(OXMainRibbon& ribbon)
{
    CommandTable& commands = Commands();
    commands.Bind(Command::DeleteEntry, CmDeleteEntry);
    commands.Bind(Command::FinishEntry, CmFinishEntry);
    commands.Bind(Command::DuplicateEntry, CmDuplicateEntry);
    commands.Bind(Command::CopyEntry, CmCopyEntry);
    // The handlers for new entries, type changes and linking require the editing service, so they
    // are bound only where it is provided.
    if (EntryEditing::Provided())
        BindDialogCommands(commands, ribbon);
}

void UpdateEntryCommandStates()
{
    const OXSelectionMgr& selection = Selection();
    const ViewType view = ActiveViewType();
    // A selection still growing, as every row of a long list is added, stands for many entries: a command for them
    // is there at once, and acts on all of them, the selection completed first.
    const bool growing = selection.IsGrowing();
    const bool any = selection.Count() > 0 || growing;
    const bool some = any && MayChangeEntries();
    // While the selection grows, a count of 1 may be only its first row, so commands for a single
    // entry wait.
    const bool one = some && !growing && selection.Count() == 1;
    const bool linking = LinkMode::Get() != nullptr;
    // The view's type is tested first, which keeps ActiveView() from being dereferenced when no
    // messages view is active.
    const bool received = view == ViewType::Messages && ActiveView()->Mode() != Command::ShowOutgoingMessages;
    // There, finishing a meeting means answering its notification.
    const bool inBasket = received && ActiveView()->Mode() == Command::ShowIncomingMessages;
    // Unlike `one`, this does not ask for the right to change entries, because it serves only the
    // mail merge below.
    const bool oneNote = !growing && selection.Count() == 1 && selection.Count(EntryType::Note) == 1;

    EnableCommandItem(Command::ModifyEntry, any);
    EnableCommandItem(Command::DeleteEntry, some);
    EnableCommandItem(Command::PrintEnvelopes, some && view == ViewType::AddressList);
    EnableCommandItem(Command::PrintLabels, some && view == ViewType::AddressList);
    EnableCommandItem(Command::FinishEntry, some && (inBasket || HoldsFinishableEntry(selection)));
    EnableCommandItem(Command::PositionNote, one && view == ViewType::Notebook);
    EnableCommandItem(Command::DuplicateEntry, one && !received);
    EnableCommandItem(Command::CopyEntry, one);
    // The command stays enabled during link mode even with nothing selected, or the user could not
    // end the mode with it.
    EnableCommandItem(Command::LinkEntry, one || linking);
    EnableCommandItem(Command::ChangeType, one);
    for (const TypeCommands& item : CommandsOfTypes)
        EnableCommandItem(item.change, one || (linking && item.type == EntryType::Message));
    // A mail merge can start from a single note, from selected addresses, or in the address list
    // with nothing selected.
    EnableCommandItem(Command::MailMerge,
                      oneNote || selection.Count(EntryType::Address) > 0 || view == ViewType::AddressList);
}
