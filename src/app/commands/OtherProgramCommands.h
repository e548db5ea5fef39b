// The commands that hand over to other programs: mail, the web browser and the launcher.
#pragma once

#include "app/commands/Feature.h"
#include "comm/WebLaunch.h"
#include "comm/mail/MailBridge.h"

#include <QPointer>

class KVLaunchWindow;

class OtherProgramCommands : public Feature {
public:
    OtherProgramCommands();
    ~OtherProgramCommands() override;

private:
    void ToggleLauncher();

    std::unique_ptr<MailBridge> m_mail = MailBridge::Load();
    WebLaunch m_browser;
    QPointer<KVLaunchWindow> m_launcher;
};
