// Asks twice for a user's new password.
#pragma once

#include "ui/OXDialog.h"

class QCheckBox;
class QLineEdit;

class WhocatSetUserPasswordDialog : public OXDialog {
public:
    /// A user who must have a password, as a manager of a network database, is not offered Clear Password.
    WhocatSetUserPasswordDialog(QWidget* parent, bool mustHavePassword);

    /// Empty when the user is to have none.
    QString Password() const;

private:
    bool CanClose() override;

    QLineEdit* m_password;
    QLineEdit* m_verify;
    QCheckBox* m_clear;
    bool m_mustHavePassword;
};
