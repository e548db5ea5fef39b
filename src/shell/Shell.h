// The state that all windows of the running program share.
#pragma once

#include "shell/ChangeFeed.h"
#include "shell/CommandTable.h"
#include "shell/EntryDialogList.h"
#include "shell/MainMenus.h"
#include "shell/OXSelectionMgr.h"
#include "shell/ViewList.h"

#include <QPointer>

class OXDatabase;

/// The application owns one; a test of a lower folder makes its own. Commands(), Menus(), Views(), Selection(),
/// EntryDialogs(), Changes() and CurrentDatabase() reach the one that exists.
class Shell : public QObject {
    Q_OBJECT

public:
    Shell();
    ~Shell() override;

    static bool Exists();
    static Shell& Instance();

    /// The caller keeps the ownership of both.
    void SetDatabase(OXDatabase* database) { m_database = database; }
    void SetMainWindow(QWidget* window);

signals:
    /// Twice a second, also while a modal dialog is up.
    void Tick();
    /// A database was opened or closed, or its user or options changed.
    void DatabaseChanged();

private:
    friend CommandTable& Commands();
    friend MainMenus& Menus();
    friend ViewList& Views();
    friend OXSelectionMgr& Selection();
    friend EntryDialogList& EntryDialogs();
    friend ChangeFeed& Changes();
    friend OXDatabase& CurrentDatabase();
    friend QWidget* MainWindow();

    CommandTable m_commands;
    MainMenus m_menus{m_commands};
    ViewList m_views;
    OXSelectionMgr m_selection;
    EntryDialogList m_entryDialogs;
    ChangeFeed m_changes;
    OXDatabase* m_database = nullptr;
    QPointer<QWidget> m_mainWindow;
};

/// How the views learn of changes of the current database.
ChangeFeed& Changes();

/// The database object, which is there even while no database is open.
OXDatabase& CurrentDatabase();

/// The parent for dialogs that have no other. Null when there is no main window.
QWidget* MainWindow();

/// Restores a minimized window, raises it and makes it the active one.
void BringToTop(QWidget& window);
