/*
 * Fills the command table with everything that opens a view or acts on the active one. Commands
 * fall into three kinds: those that open a view type, those passed to whatever view is active, and
 * modes that belong to one type of view. The handlers look up the active view when they run, not
 * when they are bound, so binding once is enough.
 */
#include "app/frame/ViewCommands.h"

#include "app/frame/ViewFactory.h"
#include "controls/calendar/FloatingCalendar.h"
#include "shell/Permissions.h"
#include "shell/Services.h"
#include "shell/Shell.h"

namespace {

using enum Command;

// Passed on whatever the type of the active view; without an active view they do nothing.
constexpr Command PlainCommands[] = {
    SelectAll,          Find,
    GrowShrinkText,     ShrinkEntries,
    GrowEntries,        ToggleTimeOnList,
    ToggleCalendarPane, ToggleAddresses,
    ToggleTimingInfo,   MonthFiveColumns,
    MonthSevenColumns,  MonthBack,
    WeekBack,           Today,
    WeekForward,        MonthForward,
    LessTimeResolution, MoreTimeResolution,
    FreeTime,
};

struct ViewModes {
    ViewType type;
    std::vector<Command> commands;
};

// Each mode reaches only the view type it is listed under: SortNotesByTitle does nothing while a
// task list is active.
const ViewModes Modes[] = {
    {ViewType::AddressList, {SortAddressByName, SortAddressByOrganization, SortAddressByZip, SortAddressByFollowUp}},
    {ViewType::PhoneLog, {ShowIncomingCalls, ShowOutgoingCalls, ShowAllCalls}},
    {ViewType::Messages, {ShowIncomingMessages, ShowOutgoingMessages, ShowSavedMessages}},
    {ViewType::Notebook, {SortNotesByTitle, SortNotesByPosition, SortNotesByDueDate}},
    {ViewType::TaskList, {ShowTasksByDate, ShowTasksByPriority, ShowFinishedTasks}},
    {ViewType::ExpenseBoard, {ShowSubmittedExpenses, ShowUnsubmittedExpenses, ShowAllExpenses}},
};

void OpenView(ViewHost& host, ViewType type)
{
    // Only the message view needs this check, and it comes before the host is asked to open
    // anything.
    if (type != ViewType::Messages || CheckMessagingAllowed())
        host.OpenView(type);
}

void RunOnActiveView(Command command)
{
    if (View* view = ActiveView())
        view->RunViewCommand(command);
}

void ApplyViewCommand(ViewType type, Command command)
{
    if (ActiveViewType() != type)
        return;
    // The selection is cleared before the view changes its mode, so entries chosen in the old
    // arrangement do not stay selected.
    Selection().Clear();
    ActiveView()->RunViewCommand(command);
    UpdateSearchCommands();
}

void CmGroupByCategory()
{
    if (View* view = ActiveView())
        view->SetGroupByCategory(!view->IsGroupedByCategory());
    // Runs even when there is no active view.
    UpdateSearchCommands();
}

void CmGroupByAssignee()
{
    if (View* view = ActiveView())
        view->SetGroupByAssignee(!view->IsGroupedByAssignee());
    UpdateSearchCommands();
}

} // namespace

void BindViewCommands(ViewHost& host)
{
    CommandTable& commands = Commands();
    for (const ViewTypeInfo& info : AllViewTypes()) {
        // Types without a maker get no handler here. The lambda keeps a reference to the host,
        // which must outlive the bindings, but copies the type.
        if (CanCreateView(info.type))
            commands.Bind(info.openCommand, [&host, type = info.type] { OpenView(host, type); });
    }
    for (const Command command : PlainCommands)
        commands.Bind(command, [command] { RunOnActiveView(command); });
    for (const ViewModes& modes : Modes) {
        for (const Command command : modes.commands)
            commands.Bind(command, [type = modes.type, command] { ApplyViewCommand(type, command); });
    }
    commands.Bind(Calendar, [] { FloatingCalendar::Show(*MainWindow()); });
    commands.Bind(GroupByCategory, CmGroupByCategory);
    commands.Bind(GroupByAssignee, CmGroupByAssignee);
}
