// Asks for the password that protects a whole database.
#pragma once

#include "whocat/login/LoginDialog.h"

class OXDatabase;

class OXDbPasswordDialog : public LoginDialog {
    Q_OBJECT

public:
    OXDbPasswordDialog(QWidget* parent, OXDatabase& database);

protected:
    bool CanClose() override;

private:
    OXDatabase& m_database;
};
