#include "app/Feature.h"
#include "app/commands/DatabaseCommands.h"
#include "app/commands/InfoCommands.h"

Features CreateFeatures(OXApp& application)
{
    Features features;
    features.push_back(std::make_unique<DatabaseCommands>(application));
    features.push_back(std::make_unique<InfoCommands>(application));
    return features;
}
