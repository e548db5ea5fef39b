/*
 * Runs OXTotalEntries over the main window when the Totals command is given.
 */
#include "app/commands/TotalsCommands.h"

#include "shell/Shell.h"
#include "views/totals/OXTotalEntries.h"

TotalsCommands::TotalsCommands()
{
    Commands().Bind(Command::Totals, [] { OXTotalEntries(MainWindow()).Execute(); });
}
