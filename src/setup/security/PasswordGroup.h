// The Old, New and Verify fields with which a password is set, changed or cleared.
#pragma once

#include <QGroupBox>

#include <functional>
#include <optional>

class OXEdit;
class QCheckBox;

class PasswordGroup : public QGroupBox {
public:
    using Check = std::function<bool(const QString& password)>;

    /// `verification` is how New and Verify must agree: as the login will compare what is typed with the password.
    PasswordGroup(const QString& title, bool hasPassword, Check isCurrentPassword, Qt::CaseSensitivity verification);

    /// Whether the change, if there is one, may be stored. Puts the focus on what is wrong.
    bool Verify();
    QString OldPassword() const;
    /// Nothing when the password is to stay; empty when it is to be cleared.
    std::optional<QString> NewPassword() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool CheckOldPassword();

    bool m_hasPassword;
    Check m_isCurrentPassword;
    Qt::CaseSensitivity m_verification;
    OXEdit* m_old;
    OXEdit* m_new;
    OXEdit* m_verify;
    QCheckBox* m_clear;
};
