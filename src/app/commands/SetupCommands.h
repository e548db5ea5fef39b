// The commands of the Setup menu, but for assignees and categories, and a view's Save Settings.
#pragma once

#include "app/commands/Feature.h"

class OXMainRibbon;

class SetupCommands : public Feature {
public:
    explicit SetupCommands(OXMainRibbon& ribbon);
};
