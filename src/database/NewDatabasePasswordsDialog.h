// Asks for the passwords of a new network database: the supervisor's and, where the creator becomes a user and its
// manager, the creator's own. Both must be given: a manager's login is never open to anyone.
#pragma once

#include "engine/OXDatabase.h"
#include "ui/OXDialog.h"

class NewPasswordFields;

class NewDatabasePasswordsDialog : public OXDialog {
public:
    /// `creator` is the name under which the database is made; a user of that name is asked for too, if there is one.
    NewDatabasePasswordsDialog(QWidget* parent, const QString& creator);

    FirstPasswords Passwords() const;

protected:
    bool CanClose() override;

private:
    /// Both edits must agree, on a password that is not blank.
    bool Check(NewPasswordFields& fields, const QString& whenBlank);

    NewPasswordFields* m_supervisor;
    NewPasswordFields* m_creator = nullptr;
};
