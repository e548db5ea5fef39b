/*
 * Guards a change of password by asking for the old one first and the new one twice. An event
 * filter checks Old as soon as the focus enters New, and Verify() checks it again before comparing
 * New with Verify. A correct old password also unlocks Clear Password where clearing is allowed.
 */
#include "setup/security/PasswordGroup.h"

#include "controls/edits/OXEdit.h"
#include "engine/values/PasswordHash.h"
#include "os/Messages.h"
#include "setup/SetupControls.h"
#include "ui/Controls.h"
#include "ui/MessageBoxes.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>

namespace {

constexpr int MaxPasswordLength = 8;

OXEdit* CreatePasswordEdit(const QString& name)
{
    OXEdit* edit = CreateEdit(name, MaxPasswordLength, {});
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

} // namespace

PasswordGroup::PasswordGroup(const QString& title, bool hasPassword, Check isCurrentPassword,
                             Qt::CaseSensitivity verification, Clearing clearing)
    : QGroupBox(title)
    , m_hasPassword(hasPassword)
    , m_isCurrentPassword(std::move(isCurrentPassword))
    , m_verification(verification)
    , m_clearing(clearing)
    , m_old(CreatePasswordEdit("old"))
    , m_new(CreatePasswordEdit("new"))
    , m_verify(CreatePasswordEdit("verify"))
    , m_clear(CreateCheckBox("clearPassword", "&Clear Password", false))
{
    setLayout(Column({Form({{"Old", m_old}, {"New", m_new}, {"Verify", m_verify}}), m_clear}));
    m_old->setEnabled(hasPassword);
    // Both wait for a step by the user: Verify opens when New gets the focus, Clear Password once
    // the old password has been accepted.
    m_verify->setEnabled(false);
    m_clear->setEnabled(false);
    m_clear->setVisible(hasPassword && clearing == Clearing::Allowed);
    m_new->installEventFilter(this);
}

bool PasswordGroup::Verify()
{
    if (!NewPassword())
        return true;
    if (!CheckOldPassword())
        return false;
    // Clearing needs no second entry. If case is ignored, "Abc" and "ABC" agree.
    if (m_clear->isChecked() || m_new->text().compare(m_verify->text(), m_verification) == 0)
        return true;

    ErrorBeep();
    ShowInformation("Password verification failed.");
    m_verify->clear();
    m_new->clear();
    m_new->setFocus();
    return false;
}

QString PasswordGroup::OldPassword() const
{
    return m_old->text();
}

std::optional<QString> PasswordGroup::NewPassword() const
{
    // Clear Password wins over anything typed in New.
    if (m_clear->isChecked())
        return QString();
    return PasswordHash::IsBlank(m_new->text()) ? std::nullopt : std::optional(m_new->text());
}

bool PasswordGroup::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::FocusIn)
        return false;
    m_verify->setEnabled(true);
    // True swallows the event. After a wrong old password the focus has already gone back to Old,
    // and New must not act on having received it.
    return !CheckOldPassword();
}

bool PasswordGroup::CheckOldPassword()
{
    // With no password set there is nothing to check, and the callback is not called.
    const bool correct = !m_hasPassword || m_isCurrentPassword(m_old->text());
    if (correct) {
        m_clear->setEnabled(m_clearing == Clearing::Allowed);
    } else {
        ErrorBeep();
        m_old->setFocus();
        m_old->selectAll();
    }
    return correct;
}
