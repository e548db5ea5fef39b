/*
 * Runs the start-up dialogs modally, each built on the stack for a single showing.
 */
#include "app/startup/StartupDialogs.h"

#include "app/startup/OXAboutDialog.h"
#include "app/startup/OXViewDialog.h"
#include "shell/Services.h"
#include "shell/Shell.h"
#include "shell/splash/OXSplash.h"

#include <QScopedValueRollback>

void ShowStartupViews()
{
    if (!ViewHost::Require().OpenStartupViews())
        OXViewDialog(MainWindow()).Execute();
}

void ShowAboutBox(const QString& networkName)
{
    // Declared out here so that a splash made for the About box lasts until the box has closed.
    std::optional<OXSplash> splash;
    if (!OXSplash::Current())
        splash.emplace(MainWindow());
    OXAboutDialog(MainWindow(), networkName).Execute();
}

void ShowNoDatabaseDialog(bool selectMode, const DatabaseChoices& choices)
{
    static bool isUp = false;
    if (isUp)
        return;
    // Resets the flag on return, so the dialog can be shown again later.
    const QScopedValueRollback up(isUp, true);
    NoDbDialog(selectMode, choices).Execute();
}
