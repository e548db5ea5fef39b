// The Total Time & Expenses command.
#pragma once

#include "app/Feature.h"

class TotalsCommands : public Feature {
public:
    TotalsCommands();
};
