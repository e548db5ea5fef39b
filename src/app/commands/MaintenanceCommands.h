// The commands that work on a database as a whole: backup, restore, plug-in data, rebuild, synchronisation, add-on
// data and the text index.
#pragma once

#include "app/commands/Feature.h"

class MaintenanceCommands : public Feature {
public:
    MaintenanceCommands();
};
