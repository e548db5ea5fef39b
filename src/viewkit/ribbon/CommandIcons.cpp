/*
 * Maps commands to icon names through one constant table, which CommandIconName searches from the
 * top on every call. Nothing is cached or changed at run time, so calls depend on no earlier ones.
 * Several commands may share a picture: those that sort or show by date all use
 * "ribbon/sort-date".
 */
#include "viewkit/ribbon/CommandIcons.h"

#include <algorithm>

namespace {

using enum Command;

// The name points to a string literal, which lives as long as the program, so a row owns nothing
// and the table can be constexpr.
struct CommandIcon {
    Command command;
    const char* name;
};

// The first row that matches a command wins, so a second row for the same command would have no
// effect. Otherwise the order is free, and the blank lines between the blocks carry no meaning. A
// command left out here gets an empty name instead of an error.
constexpr CommandIcon CommandIcons[] = {
    {ViewDaily, "views/daily"},
    {ViewWeekly, "views/weekly"},
    {ViewMonthly, "views/monthly"},
    {ViewTeamBoard, "views/teamboard"},
    {ViewTaskList, "views/tasks"},
    {ViewAddressList, "views/addresses"},
    {ViewPhoneLog, "views/phone-log"},
    {ViewNotebook, "views/notebook"},
    {ViewExpenses, "views/expenses"},
    {ViewTimeline, "views/timeline"},
    {ViewGlobalList, "views/global"},
    {ViewMessages, "views/messages"},

    {AddEntry, "ribbon/add"},
    {ModifyEntry, "ribbon/modify"},
    {DeleteEntry, "ribbon/delete"},
    {FinishEntry, "ribbon/finish"},
    {CopyEntry, "ribbon/copy"},
    {DuplicateEntry, "ribbon/duplicate"},
    {ChangeType, "ribbon/change-type"},
    {PositionNote, "ribbon/position"},
    {LinkEntry, "ribbon/link"},
    {Print, "ribbon/print"},
    {PrintEnvelopes, "ribbon/print-envelopes"},
    {PrintLabels, "ribbon/print-labels"},
    {MailMerge, "ribbon/mail-merge"},
    {Dialer, "ribbon/dialer"},
    {SpeedDial, "ribbon/speed-dial"},
    {SendExternalEmail, "ribbon/external-email"},
    {LaunchWebBrowser, "ribbon/web-browser"},
    {Calendar, "ribbon/calendar"},
    {ApplyLastSearch, "ribbon/search-last"},
    {ImportEntries, "ribbon/import"},
    {Export, "ribbon/export"},
    {Exit, "ribbon/exit"},

    {SearchByAssignee, "ribbon/search-assignee"},
    {SearchByCategory, "ribbon/search-category"},
    {SearchByWord, "ribbon/search-word"},
    {SearchByPriority, "ribbon/search-priority"},
    {SearchByEntryType, "ribbon/search-entry-type"},
    {SearchByCallStatus, "ribbon/search-call-status"},
    {SearchByExpenseType, "ribbon/search-expense-type"},
    {CustomSearch, "ribbon/search-custom"},
    {ClearSearch, "ribbon/search-clear"},
    {TimeScan, "ribbon/time-scan"},
    {FreeTime, "ribbon/free-time"},
    {Find, "ribbon/find"},

    {GroupByAssignee, "ribbon/group-assignee"},
    {GroupByCategory, "ribbon/group-category"},
    {ShrinkEntries, "ribbon/shrink-entries"},
    {GrowEntries, "ribbon/grow-entries"},
    {GrowShrinkText, "ribbon/text-area"},
    {MonthBack, "ribbon/month-back"},
    {WeekBack, "ribbon/week-back"},
    {Today, "ribbon/today"},
    {WeekForward, "ribbon/week-forward"},
    {MonthForward, "ribbon/month-forward"},
    {LessTimeResolution, "ribbon/less-resolution"},
    {MoreTimeResolution, "ribbon/more-resolution"},
    {MonthFiveColumns, "ribbon/five-days"},
    {MonthSevenColumns, "ribbon/seven-days"},

    {SortAddressByName, "ribbon/sort-name"},
    {SortAddressByOrganization, "ribbon/sort-organization"},
    {SortAddressByZip, "ribbon/sort-zip"},
    {SortAddressByFollowUp, "ribbon/sort-date"},
    {SortNotesByTitle, "ribbon/sort-title"},
    {SortNotesByPosition, "ribbon/sort-position"},
    {SortNotesByDueDate, "ribbon/sort-date"},
    {ShowTasksByDate, "ribbon/sort-date"},
    {ShowTasksByPriority, "ribbon/sort-priority"},
    {ShowFinishedTasks, "ribbon/finished-tasks"},
    {ShowIncomingMessages, "ribbon/incoming-messages"},
    {ShowOutgoingMessages, "ribbon/outgoing-messages"},
    {ShowSavedMessages, "ribbon/message-history"},
    {ShowIncomingCalls, "ribbon/incoming-calls"},
    {ShowOutgoingCalls, "ribbon/outgoing-calls"},
    {ShowAllCalls, "ribbon/all-calls"},
    {ShowSubmittedExpenses, "ribbon/submitted-expenses"},
    {ShowUnsubmittedExpenses, "ribbon/unsubmitted-expenses"},
    {ShowAllExpenses, "ribbon/all-expenses"},
};

} // namespace

QString CommandIconName(Command command)
{
    // The projection compares just the command member of a row: ViewWeekly passes over the first
    // row and stops at the second, giving "views/weekly". Separator has no row, so its search runs
    // to the end.
    const auto* found = std::ranges::find(CommandIcons, command, &CommandIcon::command);
    // The end must be ruled out before the name is read. The literal is copied into a QString, so
    // the caller holds no pointer into the table.
    return found != std::end(CommandIcons) ? found->name : QString();
}
