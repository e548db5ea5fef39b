// A new password, typed twice so that a slip of the finger is caught before the password is stored.
#pragma once

#include <QWidget>

class QLineEdit;

class NewPasswordFields : public QWidget {
public:
    /// The two edits are named `name` and `name` + "Verify".
    NewPasswordFields(const QString& name, const QString& label, const QString& verifyLabel = "&Verify");

    QString Password() const;
    QLineEdit* First() const { return m_password; }
    /// Capitals count, as they do at the login.
    bool Agree() const;
    /// Empties both and puts the focus on the first, for another try.
    void Clear();

private:
    QLineEdit* m_password;
    QLineEdit* m_verify;
};

namespace text {
inline constexpr char VerificationFailed[] = "Password verification failed.";
}
