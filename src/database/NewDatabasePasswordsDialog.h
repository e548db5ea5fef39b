// Asks for the passwords of a new network database: the supervisor's, which it must have, and its creator's own.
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
    /// Both edits must agree; an empty password may be left only where it is not required.
    bool Check(NewPasswordFields& fields, bool required);

    NewPasswordFields* m_supervisor;
    NewPasswordFields* m_creator = nullptr;
};
