// Asks for the supervisor's password at the first login to a network database whose supervisor has none.
#pragma once

#include "ui/OXDialog.h"

class NewPasswordFields;

class FirstPasswordDialog : public OXDialog {
    Q_OBJECT

public:
    FirstPasswordDialog(QWidget* parent, const QString& databaseName);

    QString Password() const;

protected:
    bool CanClose() override;

private:
    NewPasswordFields* m_password;
};
