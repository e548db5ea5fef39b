/*
 * Gives login dialogs their password edit and a shared way to refuse a try. Both kinds of refusal
 * show their message first and then run through CountFailure, so they add to one count that lasts
 * as long as the dialog.
 */
#include "whocat/login/LoginDialog.h"

#include "engine/values/PasswordHash.h"
#include "os/Messages.h"
#include "ui/Controls.h"

#include <QLineEdit>

namespace {

constexpr int MaxFailures = 3;

} // namespace

LoginDialog::LoginDialog(HelpContext context, QWidget* parent, const QString& title)
    : OXSplashDialog(context, parent, title)
    , m_password(Named<QLineEdit>("password"))
{
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setMaxLength(PasswordHash::MaxLength);
}

bool LoginDialog::RefuseLogin(QWidget* control, const QString& message)
{
    ShowWarning(message);
    return CountFailure(control);
}

bool LoginDialog::RefusePassword()
{
    ShowMessage({"Invalid Password.", text::ErrorCaption, MessageKind::Error});
    m_password->clear();
    return CountFailure(m_password);
}

bool LoginDialog::CountFailure(QWidget* control)
{
    // Failures 1 and 2 keep the dialog open at the given control, and the third rejects it.
    if (++m_failures < MaxFailures)
        return Refuse(control);
    reject();
    // Still false, so that CanClose does not accept a dialog just rejected.
    return false;
}
