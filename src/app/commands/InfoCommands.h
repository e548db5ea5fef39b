// The commands that only tell the user something: About and the daily tips.
#pragma once

#include "app/commands/Feature.h"

#include <QString>

class InfoCommands : public Feature {
public:
    explicit InfoCommands(OXApp& application);

    void Start() override;
    void Poll() override;

private:
    void CmDailyPopupHelp() const;

    OXApp& m_application;
    QString m_tipsDirectory;
    /// The tip of the start-up waits while the user is already busy in a dialog, such as that of a call that came in.
    bool m_startupTipPending = false;
};
