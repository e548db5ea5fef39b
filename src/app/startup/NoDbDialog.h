// Gets a database open when there is none: by creating, opening or translating one.
#pragma once

#include "shell/splash/OXSplashDialog.h"

/// Each runs its database dialog over the given parent.
struct DatabaseChoices {
    std::function<void(QWidget* parent)> create;
    std::function<void(QWidget* parent)> open;
};

/// Closes as soon as a database is open. Whether one is open afterwards is for the caller to ask.
class NoDbDialog : public OXSplashDialog {
    Q_OBJECT

public:
    /// `selectMode` is for when a database was open before, so that none was searched for.
    NoDbDialog(bool selectMode, const DatabaseChoices& choices);

private:
    QPushButton* CreateTranslateButton();
    void CloseIfDatabaseIsOpen();
};
