#include "comm/mail/OXXMailNamePWDlg.h"

#include "ui/Controls.h"

#include <QFormLayout>
#include <QLineEdit>

namespace help {
constexpr HelpContext ExternalMailLogin{516};
}

namespace {
constexpr int MaxNameLength = 100;
constexpr int MaxPasswordLength = 256;
constexpr int EditWidth = 240;
} // namespace

OXXMailNamePWDlg::OXXMailNamePWDlg(const QString& name)
    : OXDialog(help::ExternalMailLogin, nullptr, "External Mail Login")
    , m_name(Named<QLineEdit>("name", name))
    , m_password(Named<QLineEdit>("password"))
{
    m_name->setMaxLength(MaxNameLength);
    m_name->setMinimumWidth(EditWidth);
    m_password->setMaxLength(MaxPasswordLength);
    m_password->setEchoMode(QLineEdit::Password);
    Body()->addLayout(Form({{"&Name:", m_name}, {"&Password:", m_password}}));
}

MailLogin OXXMailNamePWDlg::Login() const
{
    return {m_name->text(), m_password->text()};
}
