/*
 * Holds the pointer to the one living Shell and hands out references to its members through free
 * functions. The constructor sets the pointer and the destructor clears it, so these accessors may
 * be called only in between. MainWindow() alone among them also answers outside that time, with
 * null.
 */
#include "shell/Shell.h"

#include <QWidget>

namespace {

Shell* instance = nullptr;

} // namespace

Shell::Shell()
{
    Q_ASSERT(!instance);
    instance = this;
}

Shell::~Shell()
{
    instance = nullptr;
}

bool Shell::Exists()
{
    return instance != nullptr;
}

Shell& Shell::Instance()
{
    Q_ASSERT(instance);
    return *instance;
}

void Shell::SetMainWindow(QWidget* window)
{
    m_mainWindow = window;
}

CommandTable& Commands()
{
    return Shell::Instance().m_commands;
}

MainMenus& Menus()
{
    return Shell::Instance().m_menus;
}

ViewList& Views()
{
    return Shell::Instance().m_views;
}

OXSelectionMgr& Selection()
{
    return Shell::Instance().m_selection;
}

ChangeFeed& Changes()
{
    return Shell::Instance().m_changes;
}

EntryDialogList& EntryDialogs()
{
    return Shell::Instance().m_entryDialogs;
}

OXDatabase& CurrentDatabase()
{
    Q_ASSERT(Shell::Instance().m_database);
    return *Shell::Instance().m_database;
}

QWidget* MainWindow()
{
    // The member is a QPointer, so this is also null once the window has been destroyed.
    return Shell::Exists() ? Shell::Instance().m_mainWindow.data() : nullptr;
}

void BringToTop(QWidget& window)
{
    // Only the minimized bit is cleared, so a maximized window comes back maximized.
    if (window.isMinimized())
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.raise();
    // An embedded widget cannot be activated by the desktop, so it takes the keyboard focus
    // instead.
    if (window.isWindow())
        window.activateWindow();
    else
        window.setFocus();
}
