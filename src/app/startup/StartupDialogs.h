// The ways into the dialogs that stand over the splash window.
#pragma once

#include "app/startup/NoDbDialog.h"

/// Opens the saved start-up views, or lets the user choose a view when none opens.
void ShowStartupViews();

/// Shows the About box, on a splash of its own if none is up.
void ShowAboutBox(const QString& networkName);

/// Does nothing while the dialog is already up.
void ShowNoDatabaseDialog(bool selectMode, const DatabaseChoices& choices);
