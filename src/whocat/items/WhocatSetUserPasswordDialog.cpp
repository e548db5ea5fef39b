/*
 * Takes a new password typed twice, or a tick that clears it. Ticking the box disables both edits
 * through its toggled signal. CanClose judges the input before the dialog closes, and Password()
 * then gives the result.
 */
#include "whocat/items/WhocatSetUserPasswordDialog.h"

#include "engine/values/PasswordHash.h"
#include "ui/Controls.h"
#include "whocat/WhoCatHelp.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>

WhocatSetUserPasswordDialog::WhocatSetUserPasswordDialog(QWidget* parent, bool mustHavePassword)
    : OXDialog(help::UserPassword, parent, "User Password")
    , m_password(Named<QLineEdit>("password"))
    , m_verify(Named<QLineEdit>("verify"))
    , m_clear(Named<QCheckBox>("clear", "&Clear Password"))
    , m_mustHavePassword(mustHavePassword)
{
    for (QLineEdit* edit : {m_password, m_verify}) {
        edit->setEchoMode(QLineEdit::Password);
        edit->setMaxLength(PasswordHash::MaxLength);
        connect(m_clear, &QCheckBox::toggled, edit, &QWidget::setDisabled);
    }
    Body()->addLayout(Column({Form({{"&Password", m_password}, {"Verify", m_verify}}), m_clear}));
    // The box starts unticked, so while hidden it cannot turn the result into an empty password.
    m_clear->setVisible(!mustHavePassword);
}

QString WhocatSetUserPasswordDialog::Password() const
{
    return m_clear->isChecked() ? QString() : m_password->text();
}

bool WhocatSetUserPasswordDialog::CanClose()
{
    if (m_clear->isChecked())
        return true;
    if (m_mustHavePassword && PasswordHash::IsBlank(m_password->text()))
        return Refuse(m_password, "A manager of the database must have a password. Please enter one.");
    // Two empty edits agree as well, so where a password is optional they close the dialog with an
    // empty one, just as the tick does.
    if (m_password->text() == m_verify->text())
        return true;
    return Refuse(m_password, "Password verification failed");
}
