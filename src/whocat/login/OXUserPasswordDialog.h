// Asks who is opening a shared database, and for that user's password.
#pragma once

#include "whocat/login/LoginDialog.h"

#include <optional>

class OXDatabase;
class QComboBox;
class QLabel;

class OXUserPasswordDialog : public LoginDialog {
    Q_OBJECT

public:
    OXUserPasswordDialog(QWidget* parent, OXDatabase& database, const QString& proposedUser);

protected:
    bool CanClose() override;

private:
    void FillUsers(const QString& proposedUser);
    void CheckUserName();
    void FocusPassword();
    /// Empty when the user needs none (unless the login said it is `needed`); nothing when the user would not choose
    /// one.
    std::optional<QString> AskFirstPassword(const QString& name, bool needed);

    OXDatabase& m_database;
    QComboBox* m_userName;
    QLabel* m_passwordLabel;
};
