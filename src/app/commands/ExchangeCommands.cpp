/*
 * Binds the import and export commands to their dialogs when the feature is constructed. The
 * import dialogs share one wrapper, which asks for permission each time the command runs, not once
 * at binding.
 */
#include "app/commands/ExchangeCommands.h"

#include "database/exchange/export/OXExportDialog.h"
#include "database/exchange/intellilink/OXIntellilinkImportDialog.h"
#include "database/exchange/native/OXNativeImportDialog.h"
#include "database/exchange/text/OXAsciiImportDialog.h"
#include "shell/Permissions.h"
#include "shell/Shell.h"
#include "viewkit/ribbon/OXMainRibbon.h"

namespace {

// Takes a plain function pointer, so a lambda passed here must capture nothing.
void BindImport(Command command, void (*runDialog)())
{
    Commands().Bind(command, [runDialog] {
        if (!CheckImportAllowed())
            return;
        runDialog();
    });
}

void CmExport()
{
    OXExportDialog(MainWindow()).Execute();
}

} // namespace

ExchangeCommands::ExchangeCommands(OXMainRibbon& ribbon)
{
    for (const Command command : {Command::ImportNative, Command::ImportArchive})
        BindImport(command, [] { OXNativeImportDialog(MainWindow()).Execute(); });
    BindImport(Command::ImportAscii, [] { OXAsciiImportDialog(MainWindow()).Run(); });
    BindImport(Command::ImportIntellilink, [] { OXIntellilinkImportDialog(MainWindow()).Execute(); });

    // The handler keeps a reference to the ribbon, which must therefore live as long as the
    // binding.
    Commands().Bind(Command::ImportEntries, [&ribbon] { ribbon.DropMenu(Command::ImportEntries); });
    Commands().Bind(Command::Export, CmExport);
}
