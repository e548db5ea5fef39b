/*
 * Answers questions about view types from one table that ties each type to its name and opening
 * command. The lookups go through InfoOf(), which gives an empty name and Command::None for a type
 * without a row, so callers get a usable answer for ViewType::None too.
 */
#include "shell/ViewType.h"

#include <algorithm>

namespace {

constexpr ViewTypeInfo Table[] = {
    {ViewType::TaskList, "Task List", Command::ViewTaskList},
    {ViewType::Notebook, "Notebook", Command::ViewNotebook},
    {ViewType::AddressList, "Address List", Command::ViewAddressList},
    {ViewType::Messages, "Messages", Command::ViewMessages},
    {ViewType::GlobalList, "Global List", Command::ViewGlobalList},
    {ViewType::DailyPlanner, "Daily Planner", Command::ViewDaily},
    {ViewType::WeeklyPlanner, "Weekly Planner", Command::ViewWeekly},
    {ViewType::MonthlyPlanner, "Monthly Planner", Command::ViewMonthly},
    {ViewType::TeamBoard, "TeamBoard", Command::ViewTeamBoard},
    {ViewType::Timeline, "Timeline", Command::ViewTimeline},
    {ViewType::PhoneLog, "Phone Log", Command::ViewPhoneLog},
    {ViewType::ExpenseBoard, "ExpenseBoard", Command::ViewExpenses},
};

ViewTypeInfo InfoOf(ViewType type)
{
    // The enum values are no indexes: TaskList is 2 but stands in row 0. The row is therefore
    // searched by its type.
    const auto* found = std::ranges::find(Table, type, &ViewTypeInfo::type);
    return found != std::end(Table) ? *found : ViewTypeInfo{ViewType::None, "", Command::None};
}

} // namespace

std::span<const ViewTypeInfo> AllViewTypes()
{
    // The table has static storage, so the span stays valid while the program runs. It has no row
    // for None.
    return Table;
}

QString ViewTypeName(ViewType type)
{
    return InfoOf(type).name;
}

Command ViewOpenCommand(ViewType type)
{
    return InfoOf(type).openCommand;
}

bool IsPlanner(ViewType type)
{
    return type == ViewType::DailyPlanner || type == ViewType::WeeklyPlanner || type == ViewType::MonthlyPlanner;
}
