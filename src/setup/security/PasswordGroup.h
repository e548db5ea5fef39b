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

    enum class Clearing { Allowed, Refused };

    /// `verification` is how New and Verify must agree: as the login will compare what is typed with the password.
    /// A password whose clearing is refused can be changed, and Clear Password is not offered.
    PasswordGroup(const QString& title, bool hasPassword, Check isCurrentPassword, Qt::CaseSensitivity verification,
                  Clearing clearing = Clearing::Allowed);

    /// Whether the change, if there is one, may be stored. Puts the focus on what is wrong.
    bool Verify();
    QString OldPassword() const;
    /// Nothing when the password is to stay (New left blank); empty when it is to be cleared.
    std::optional<QString> NewPassword() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool CheckOldPassword();

    bool m_hasPassword;
    Check m_isCurrentPassword;
    Qt::CaseSensitivity m_verification;
    Clearing m_clearing;
    OXEdit* m_old;
    OXEdit* m_new;
    OXEdit* m_verify;
    QCheckBox* m_clear;
};
