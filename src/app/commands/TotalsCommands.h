// The Total Time & Expenses command.
#pragma once

#include "app/commands/Feature.h"

class TotalsCommands : public Feature {
public:
    TotalsCommands();
};
