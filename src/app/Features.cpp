/*
 * Builds the list of features in one fixed order, which OXApp keeps and walks from front to back
 * to start them, poll them and ask whether they can close. The first refusal ends that last walk,
 * so the position also decides who is asked first. The frame has to exist before the call, because
 * its ribbon is handed to some of the features.
 */
#include "app/Features.h"

#include "app/OXApp.h"
#include "app/commands/DatabaseCommands.h"
#include "app/commands/DdeServices.h"
#include "app/commands/EntryFeature.h"
#include "app/commands/ExchangeCommands.h"
#include "app/commands/Feature.h"
#include "app/commands/InfoCommands.h"
#include "app/commands/ListsFeature.h"
#include "app/commands/MaintenanceCommands.h"
#include "app/commands/OtherProgramCommands.h"
#include "app/commands/PrintCommands.h"
#include "app/commands/SetupCommands.h"
#include "app/commands/TelephoneCommands.h"
#include "app/commands/TotalsCommands.h"
#include "app/commands/TranslateCommands.h"
#include "app/commands/WhoCatCommands.h"
#include "app/frame/KVFrame.h"

Features CreateFeatures(OXApp& application)
{
    // The features that take the ribbon must not outlive the frame; the destructor of OXApp clears
    // the list before it resets the frame.
    OXMainRibbon& ribbon = application.Frame().Ribbon();
    Features features;
    features.push_back(std::make_unique<DatabaseCommands>(application));
    // The function is handed over instead of a value, so the answer is the one at the time of
    // asking. It refers to the application, which therefore has to outlive the feature.
    features.push_back(std::make_unique<InfoCommands>(application, [&application] { return application.HasExited(); }));
    features.push_back(std::make_unique<ListsFeature>());
    features.push_back(std::make_unique<TotalsCommands>());
    features.push_back(std::make_unique<PrintCommands>());
    features.push_back(std::make_unique<WhoCatCommands>());
    features.push_back(std::make_unique<ExchangeCommands>(ribbon));
    features.push_back(std::make_unique<TranslateCommands>());
    features.push_back(std::make_unique<EntryFeature>());
    features.push_back(std::make_unique<OtherProgramCommands>());
    features.push_back(std::make_unique<SetupCommands>(ribbon));
    features.push_back(std::make_unique<TelephoneCommands>(ribbon));
    features.push_back(std::make_unique<DdeServices>());
    features.push_back(std::make_unique<MaintenanceCommands>());
    return features;
}
