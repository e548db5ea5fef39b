// What each command is called, what the status bar says about it, and which keys run it.
#pragma once

#include "shell/Command.h"

#include <span>

struct CommandInfo {
    Command command;
    const char* menuText;
    const char* statusHelp;
    /// Separated by "; ". The menu shows the first.
    const char* keys = "";
};

std::span<const CommandInfo> AllCommands();
