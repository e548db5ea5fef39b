// Asks for a manager's password at the first login to a network database where that manager has none: the
// supervisor of an older file, or a user named manager later.
#pragma once

#include "ui/OXDialog.h"

class NewPasswordFields;

class FirstPasswordDialog : public OXDialog {
    Q_OBJECT

public:
    FirstPasswordDialog(QWidget* parent, const QString& databaseName, const QString& userName);

    QString Password() const;

protected:
    bool CanClose() override;

private:
    NewPasswordFields* m_password;
};
