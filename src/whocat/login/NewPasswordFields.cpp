/*
 * Two masked edits hold the password and its repetition, and Agree() compares their texts. Two
 * empty edits agree as well, so an owner that needs a password has to test for an empty one
 * itself.
 */
#include "whocat/login/NewPasswordFields.h"

#include "engine/values/PasswordHash.h"
#include "ui/Controls.h"

#include <QFormLayout>
#include <QLineEdit>

namespace {

QLineEdit* CreatePasswordEdit(const QString& name)
{
    auto* edit = Named<QLineEdit>(name);
    edit->setEchoMode(QLineEdit::Password);
    // Both edits get the same limit; with different ones a long password could never agree.
    edit->setMaxLength(PasswordHash::MaxLength);
    return edit;
}

} // namespace

NewPasswordFields::NewPasswordFields(const QString& name, const QString& label, const QString& verifyLabel)
    : m_password(CreatePasswordEdit(name))
    , m_verify(CreatePasswordEdit(name + "Verify"))
{
    QFormLayout* form = Form({{label, m_password}, {verifyLabel, m_verify}});
    form->setContentsMargins({});
    setLayout(form);
}

QString NewPasswordFields::Password() const
{
    return m_password->text();
}

bool NewPasswordFields::Agree() const
{
    return m_password->text() == m_verify->text();
}

void NewPasswordFields::Clear()
{
    m_password->clear();
    m_verify->clear();
    m_password->setFocus();
}
