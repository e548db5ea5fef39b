/*
 * Sets what the commands allow on two levels. AdjustMenusToDatabase decides visibility and
 * permission from the open database and its user; UpdateAll then sets the states that depend on
 * the active view and the selection. TrackCommandStates ties both to the shell's signals and runs
 * them once for the initial state.
 */
#include "app/commands/CommandStates.h"

#include "app/commands/EntryCommands.h"
#include "app/commands/SearchCommands.h"
#include "engine/OXDatabase.h"
#include "engine/record/UserAccess.h"
#include "engine/whocat/OXUsers.h"
#include "os/Installation.h"
#include "shell/Permissions.h"
#include "shell/Shell.h"
#include "shell/ViewType.h"

#include <QMenu>

namespace {

void Permit(std::initializer_list<Command> commands, bool permitted)
{
    for (const Command command : commands)
        Commands().SetPermitted(command, permitted);
}

void AdjustMenusToDatabase()
{
    using enum Command;
    const OXDatabase& database = CurrentDatabase();
    // The tests below ask about the network and the users only when a database is open.
    const bool open = database.IsOpen();
    const bool network = open && database.IsNetwork();
    const bool manager = open && database.Users().IsSupervisor();

    for (const Command command : {NewMessage, ChangeToMessage, Proxy})
        Commands().Action(command)->setVisible(network);
    const bool managesUsers = network && database.Users().MayManageUsers();
    Commands().SetText(SetupAssignees, managesUsers ? "&Assignees/Users..." : "&Assignees...");

    // On a network database only SupervisorUser may rebuild. The current user is not asked for
    // otherwise.
    Permit({RebuildDatabase, RebuildRecurring}, !network || database.CurrentUser() == SupervisorUser);
    Permit({DeleteDatabase, RenameDatabase, SetupExpenseTypes, SetupCustomFields}, manager);
    Permit({NewNote, NewAddress, NewSchedule, NewTask, NewPhoneCall, NewExpense, NewMessage, AddEntry, ImportEntries},
           MayChangeEntries());
    Menus().Menu(MenuId::Import)->menuAction()->setEnabled(MayChangeEntries());
    // A view shows the entries of the open database: without one, its command would do nothing.
    for (const ViewTypeInfo& info : AllViewTypes())
        Commands().SetPermitted(info.openCommand, open);
}

void UpdateAll()
{
    UpdateEntryCommandStates();
    UpdateSearchCommandStates();
}

} // namespace

void TrackCommandStates(QObject& owner)
{
    // Qt calls slots in the order of their connection, so the permissions are adjusted before
    // UpdateAll works out the states.
    QObject::connect(&Shell::Instance(), &Shell::DatabaseChanged, &owner, AdjustMenusToDatabase);
    QObject::connect(&Shell::Instance(), &Shell::DatabaseChanged, &owner, UpdateAll);
    QObject::connect(&Views(), &ViewList::ActiveViewChanged, &owner, UpdateAll);
    QObject::connect(&Views(), &ViewList::SearchStateChanged, &owner, UpdateAll);
    // A new selection refreshes the entry commands alone; the search commands are left as they
    // are.
    QObject::connect(&Selection(), &OXSelectionMgr::Changed, &owner, UpdateEntryCommandStates);

    // The add-on pack is looked for here only, and none of the signals above repeats the check.
    Commands().Action(Command::AddOnData)->setVisible(AddOnPackPresent());
    AdjustMenusToDatabase();
    UpdateAll();
}
