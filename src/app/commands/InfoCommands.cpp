/*
 * Binds About and the daily tip, and shows one tip unasked after start-up. The constructor looks
 * for the tips, Start decides whether one is due, and Poll holds it back until no modal dialog,
 * popup or entry dialog is open. The timer runs the same command as the menu, so the check for an
 * ended program covers both.
 */
#include "app/commands/InfoCommands.h"

#include "app/startup/StartupDialogs.h"
#include "app/tips/KVPopupTipDialog.h"
#include "drivers/NameService.h"
#include "os/Installation.h"
#include "os/Messages.h"
#include "shell/EntryDialogList.h"
#include "shell/Services.h"
#include "shell/Shell.h"

#include <QAction>
#include <QApplication>

InfoCommands::InfoCommands(const DatabaseHost& host, std::function<bool()> hasExited)
    : m_host(host)
    , m_hasExited(std::move(hasExited))
    , m_tipsDirectory(FindProgramDirectory() + "/popup")
{
    CommandTable& commands = Commands();
    commands.Bind(Command::About, [] { ShowAboutBox(NetworkUserName()); });
    if (PopupTipsPresent(m_tipsDirectory))
        commands.Bind(Command::DailyPopupHelp, [this] { CmDailyPopupHelp(); });
    else
        commands.Action(Command::DailyPopupHelp)->setVisible(false);
}

void InfoCommands::Start()
{
    m_startupTipPending = !m_host.IsPopupMode() && PopupTipsWantedAtStartup();
}

void InfoCommands::Poll()
{
    const bool userBusy =
        QApplication::activeModalWidget() || QApplication::activePopupWidget() || !EntryDialogs().IsEmpty();
    if (!m_startupTipPending || userBusy)
        return;
    // Cleared before the command runs, so a Poll that arrives while the tip is on screen finds
    // nothing pending.
    m_startupTipPending = false;
    Commands().Run(Command::DailyPopupHelp);
}

void InfoCommands::CmDailyPopupHelp() const
{
    // The view chooser's Exit button gets in ahead of the tip at start-up.
    if (!m_hasExited())
        KVPopupTipDialog(m_tipsDirectory, MainWindow()).Execute();
}
