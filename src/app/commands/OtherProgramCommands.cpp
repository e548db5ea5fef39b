/*
 * Binds the mail, browser and launcher commands and manages the launcher window, of which it keeps
 * at most one. The guarded pointer turns null when the window is destroyed, which lets one command
 * both open and close it.
 */
#include "app/commands/OtherProgramCommands.h"

#include "comm/launcher/KVLaunchWindow.h"
#include "shell/Shell.h"

OtherProgramCommands::OtherProgramCommands()
{
    CommandTable& commands = Commands();
    commands.Bind(Command::SendExternalEmail, MailSelectedEntries);
    commands.Bind(Command::LaunchWebBrowser, [this] { m_browser.BrowseSelection(); });
    commands.Bind(Command::Launcher, [this] { ToggleLauncher(); });
}

OtherProgramCommands::~OtherProgramCommands()
{
    delete m_launcher;
}

void OtherProgramCommands::ToggleLauncher()
{
    if (m_launcher) {
        m_launcher->close();
        return;
    }
    m_launcher = new KVLaunchWindow(MainWindow());
    // Tied to the destruction of the window, so the check mark goes whatever destroys it.
    QObject::connect(m_launcher, &QObject::destroyed, &Commands(), [] { CheckCommandItem(Command::Launcher, false); });
    CheckCommandItem(Command::Launcher, true);
    m_launcher->show();
}
