// The commands that import and export entries.
#pragma once

#include "app/Feature.h"

class ExchangeCommands : public Feature {
public:
    explicit ExchangeCommands(OXApp& application);
};
