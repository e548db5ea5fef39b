// One place on a ribbon, as a view or the main ribbon declares it.
#pragma once

#include "shell/Command.h"

#include <vector>

/// Command::Separator leaves a gap between its neighbours.
struct OXRibbonItem {
    constexpr OXRibbonItem(Command itemCommand, const char* ownHelp = nullptr)
        : command(itemCommand)
        , help(ownHelp)
    {
    }

    Command command;
    /// Replaces the command's help text, for a view in which the command means something else.
    const char* help;
};

using RibbonItems = std::vector<OXRibbonItem>;
