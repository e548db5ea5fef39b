// Asks for the login of the external mail system.
#pragma once

#include "drivers/mail/MailDriver.h"
#include "ui/OXDialog.h"

class QLineEdit;

class OXXMailNamePWDlg : public OXDialog {
    Q_OBJECT

public:
    explicit OXXMailNamePWDlg(const QString& name);

    MailLogin Login() const;

private:
    QLineEdit* m_name;
    QLineEdit* m_password;
};
