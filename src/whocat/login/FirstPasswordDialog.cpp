/*
 * Explains why a password is needed, in words that depend on whether the user is the Supervisor,
 * and asks for it twice. CanClose refuses a blank entry first and then two that differ. The caller
 * reads Password() once the dialog has been accepted.
 */
#include "whocat/login/FirstPasswordDialog.h"

#include "engine/values/PasswordHash.h"
#include "engine/whocat/OXUsers.h"
#include "ui/Controls.h"
#include "whocat/login/NewPasswordFields.h"

#include <QBoxLayout>
#include <QLineEdit>

namespace help {
constexpr HelpContext FirstPassword{512};
}

namespace {

bool IsSupervisor(const QString& userName)
{
    // Case does not count, so "SUPERVISOR" gets the Supervisor's title and text too.
    return userName.compare(text::Supervisor, Qt::CaseInsensitive) == 0;
}

QString Reason(const QString& databaseName, const QString& userName)
{
    if (IsSupervisor(userName))
        return QString("The Supervisor of database %1 has no password yet. Whoever logs in as the Supervisor "
                       "manages the database and can set every user's password.\n\n"
                       "Please choose the Supervisor's password now:")
            .arg(databaseName);
    return QString("%1 manages database %2 and has no password yet. Whoever logs in as %1 can set every user's "
                   "password.\n\nPlease choose your password now:")
        .arg(userName, databaseName);
}

} // namespace

FirstPasswordDialog::FirstPasswordDialog(QWidget* parent, const QString& databaseName, const QString& userName)
    : OXDialog(help::FirstPassword, parent, IsSupervisor(userName) ? "Supervisor Password" : "Manager Password")
    , m_password(new NewPasswordFields("newPassword", "&New password"))
{
    Body()->addWidget(CreateWrappedLabel(Reason(databaseName, userName)));
    Body()->addWidget(m_password);
    m_password->First()->setFocus();
}

QString FirstPasswordDialog::Password() const
{
    return m_password->Password();
}

bool FirstPasswordDialog::CanClose()
{
    // Tested before Agree(), since two blank entries could agree with each other.
    if (PasswordHash::IsBlank(m_password->Password()))
        return Refuse(m_password->First(), "Please enter a password.");
    if (m_password->Agree())
        return true;
    // The entries are hidden, so the user cannot see which one was mistyped and starts both again.
    m_password->Clear();
    return Refuse(m_password->First(), text::VerificationFailed);
}
