// The About box: the versions of the program and the system, and the network's name.
#pragma once

#include "shell/splash/OXSplashDialog.h"

class OXAboutDialog : public OXSplashDialog {
    Q_OBJECT

public:
    /// `networkName` is empty when there is no network service.
    OXAboutDialog(QWidget* parent, const QString& networkName);

private:
    void CmCredits();
};
