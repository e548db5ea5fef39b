// The commands that import and export entries.
#pragma once

#include "app/commands/Feature.h"

class OXMainRibbon;

class ExchangeCommands : public Feature {
public:
    explicit ExchangeCommands(OXMainRibbon& ribbon);
};
