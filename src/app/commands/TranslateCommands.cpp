/*
 * Ties the translation commands to their handlers when TranslateCommands is constructed. The
 * earlier versions share one prompt and differ only in the version passed to it, other products go
 * through a dialog on the current database, and the Tenzari command just shows a message.
 */
#include "app/commands/TranslateCommands.h"

#include "database/translate/EarlierVersions.h"
#include "database/translate/older/OXTranslateKelwDlg.h"
#include "os/Messages.h"
#include "shell/Permissions.h"
#include "shell/Shell.h"

namespace {

void TranslateEarlierVersion(EarlierVersion version)
{
    // The prompt makes no new database, so the open one can stay open with its views and dialogs.
    RunTranslationPrompt(version, nullptr);
}

void TranslateOtherProducts()
{
    // Asked before the dialog is built, so a refusal ends the command here.
    if (!CheckImportAllowed())
        return;
    OXTranslateKelwDlg dialog(MainWindow(), CurrentDatabase());
    // Run depends on this step: when it returns false, the dialog goes away without running.
    if (dialog.TranslateOlderProductDatabase())
        dialog.Run();
}

} // namespace

TranslateCommands::TranslateCommands()
{
    CommandTable& commands = Commands();
    commands.Bind(Command::TranslateOrganizer10, [] { TranslateEarlierVersion(EarlierVersion::Organizer10); });
    commands.Bind(Command::TranslateOrganizer20, [] { TranslateEarlierVersion(EarlierVersion::Organizer20); });
    commands.Bind(Command::TranslateAddressBook, [] { TranslateEarlierVersion(EarlierVersion::AddressBook); });
    commands.Bind(Command::TranslateOtherProducts, TranslateOtherProducts);
    commands.Bind(Command::TranslateTenzari,
                  [] { ShowInformation("Translating data from Tenzari 2.1 will be comming soon."); });
}
