// The commands that only tell the user something: About and the daily tips.
#pragma once

#include "app/Feature.h"

#include <QString>

class InfoCommands : public Feature {
public:
    explicit InfoCommands(OXApp& application);

    void Start() override;

private:
    void CmDailyPopupHelp() const;

    OXApp& m_application;
    QString m_tipsDirectory;
};
