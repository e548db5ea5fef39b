// The search dialogs, Time Scan, proxy sessions, and the setup of assignees and categories.
#pragma once

#include "app/commands/Feature.h"
#include "whocat/search/SearchDialogProvider.h"

class WhoCatCommands : public Feature {
public:
    WhoCatCommands();

private:
    SearchDialogProvider m_searchDialogs;
};
