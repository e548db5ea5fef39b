// The commands of File > Translate.
#pragma once

#include "app/commands/Feature.h"

class TranslateCommands : public Feature {
public:
    TranslateCommands();
};
