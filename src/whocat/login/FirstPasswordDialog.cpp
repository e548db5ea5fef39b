#include "whocat/login/FirstPasswordDialog.h"

#include "ui/Controls.h"
#include "whocat/login/NewPasswordFields.h"

#include <QBoxLayout>
#include <QLineEdit>

namespace help {
constexpr HelpContext FirstPassword{512};
}

FirstPasswordDialog::FirstPasswordDialog(QWidget* parent, const QString& databaseName)
    : OXDialog(help::FirstPassword, parent, "Supervisor Password")
    , m_password(new NewPasswordFields("newPassword", "&New password"))
{
    const QString reason = "The Supervisor of database %1 has no password yet. Whoever logs in as the Supervisor "
                           "manages the database and can set every user's password.\n\n"
                           "Please choose the Supervisor's password now:";
    Body()->addWidget(CreateWrappedLabel(reason.arg(databaseName)));
    Body()->addWidget(m_password);
    m_password->First()->setFocus();
}

QString FirstPasswordDialog::Password() const
{
    return m_password->Password();
}

bool FirstPasswordDialog::CanClose()
{
    if (m_password->Password().isEmpty())
        return Refuse(m_password->First(), "Please enter a password for the Supervisor.");
    if (m_password->Agree())
        return true;
    m_password->Clear();
    return Refuse(m_password->First(), text::VerificationFailed);
}
