/*
 * Shows one set of password fields for the Supervisor and, when MakesOwnUser accepts the creator's
 * name, a second one for the creator. CanClose puts each set through Check, and Passwords reads
 * out what was entered.
 */
#include "database/NewDatabasePasswordsDialog.h"

#include "engine/FirstUsers.h"
#include "engine/values/PasswordHash.h"
#include "ui/Controls.h"
#include "whocat/login/NewPasswordFields.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLineEdit>

namespace help {
constexpr HelpContext NewDatabasePasswords{813};
}

NewDatabasePasswordsDialog::NewDatabasePasswordsDialog(QWidget* parent, const QString& creator)
    : OXDialog(help::NewDatabasePasswords, parent, "Multi User Database")
    , m_supervisor(new NewPasswordFields("supervisor", "Supervisor &password"))
{
    Body()->addWidget(CreateWrappedLabel("The new database has the built-in user Supervisor, who manages it and can "
                                         "set every user's password. Please choose the Supervisor's password:"));
    Body()->addWidget(m_supervisor);
    // Otherwise m_creator stays null, which is how Passwords and CanClose know that there is no
    // second password.
    if (MakesOwnUser(creator)) {
        m_creator = new NewPasswordFields("own", "&Your password", "V&erify");
        const QString title = QString("Your own password, as user %1, who manages the database too").arg(creator);
        Body()->addWidget(Group(title, Column({m_creator})));
    }
    m_supervisor->First()->setFocus();
}

FirstPasswords NewDatabasePasswordsDialog::Passwords() const
{
    return {.supervisor = m_supervisor->Password(), .creator = m_creator ? m_creator->Password() : QString()};
}

bool NewDatabasePasswordsDialog::CanClose()
{
    // The second check runs only after the first has passed, so the user gets one complaint at a
    // time.
    return Check(*m_supervisor, "Please enter a password for the Supervisor.") &&
           (!m_creator ||
            Check(*m_creator, "Please enter your own password: a manager of the database must have one."));
}

bool NewDatabasePasswordsDialog::Check(NewPasswordFields& fields, const QString& whenBlank)
{
    // Blankness comes first, because two empty edits would agree with each other.
    if (PasswordHash::IsBlank(fields.Password()))
        return Refuse(fields.First(), whenBlank);
    if (fields.Agree())
        return true;
    // A mismatch does not tell which entry was meant, so the fields are emptied before the
    // refusal.
    fields.Clear();
    return Refuse(fields.First(), text::VerificationFailed);
}
