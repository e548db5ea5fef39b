// The start-up screen's choice of a first view.
#pragma once

#include "shell/Command.h"
#include "shell/splash/OXSplashDialog.h"

class QToolButton;

class OXViewDialog : public OXSplashDialog {
    Q_OBJECT

public:
    explicit OXViewDialog(QWidget* parent);

private:
    QToolButton* CreateChoice(const QString& name, const QString& text, const QString& icon, Command command);
};
