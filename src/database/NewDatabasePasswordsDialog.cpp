#include "database/NewDatabasePasswordsDialog.h"

#include "engine/FirstUsers.h"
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
    if (MakesOwnUser(creator)) {
        m_creator = new NewPasswordFields("own", "&Your password", "V&erify");
        const QString title = QString("Your own password, as user %1 (it may stay empty)").arg(creator);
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
    return Check(*m_supervisor, true) && (!m_creator || Check(*m_creator, false));
}

bool NewDatabasePasswordsDialog::Check(NewPasswordFields& fields, bool required)
{
    if (required && fields.Password().isEmpty())
        return Refuse(fields.First(), "Please enter a password for the Supervisor.");
    if (fields.Agree())
        return true;
    fields.Clear();
    return Refuse(fields.First(), text::VerificationFailed);
}
