// The commands that only tell the user something: About and the daily tips.
#pragma once

#include "app/commands/Feature.h"

#include <QString>

#include <functional>

class DatabaseHost;

class InfoCommands : public Feature {
public:
    /// hasExited says whether the user has already ended the program, which a pending tip must not outlive.
    InfoCommands(const DatabaseHost& host, std::function<bool()> hasExited);

    void Start() override;
    void Poll() override;

private:
    void CmDailyPopupHelp() const;

    const DatabaseHost& m_host;
    std::function<bool()> m_hasExited;
    QString m_tipsDirectory;
    /// The tip of the start-up waits while the user is already busy in a dialog, such as that of a call that came in.
    bool m_startupTipPending = false;
};
