// The commands of File > Translate.
#pragma once

#include "app/Feature.h"

class TranslateCommands : public Feature {
public:
    TranslateCommands();
};
