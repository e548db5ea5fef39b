// The commands that import and export entries.
#pragma once

#include "app/commands/Feature.h"

class ExchangeCommands : public Feature {
public:
    explicit ExchangeCommands(OXApp& application);
};
