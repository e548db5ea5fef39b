// The kinds of view, with their names and the commands that open them.
#pragma once

#include "shell/Command.h"

#include <QString>

#include <span>

/// The numbers are stored in the settings.
enum class ViewType {
    None = 0,
    TaskList = 2,
    Notebook = 3,
    AddressList = 4,
    Messages = 5,
    GlobalList = 6,
    DailyPlanner = 7,
    WeeklyPlanner = 8,
    MonthlyPlanner = 9,
    TeamBoard = 10,
    Timeline = 11,
    PhoneLog = 12,
    ExpenseBoard = 13,
};

struct ViewTypeInfo {
    ViewType type;
    const char* name;
    Command openCommand;
};

std::span<const ViewTypeInfo> AllViewTypes();
QString ViewTypeName(ViewType type);
Command ViewOpenCommand(ViewType type);

/// The daily, weekly and monthly planners.
bool IsPlanner(ViewType type);
