// What the two login dialogs share: a password edit, and an end after three wrong tries.
#pragma once

#include "shell/splash/OXSplashDialog.h"

class QLineEdit;

class LoginDialog : public OXSplashDialog {
    Q_OBJECT

protected:
    LoginDialog(HelpContext context, QWidget* parent, const QString& title);

    QLineEdit* Password() const { return m_password; }

    /// Both count a failure, and return false for use in CanClose.
    bool RefuseLogin(QWidget* control, const QString& message);
    bool RefusePassword();

private:
    bool CountFailure(QWidget* control);

    QLineEdit* m_password;
    int m_failures = 0;
};
