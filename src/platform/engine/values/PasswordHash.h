// A password as it is stored: a salted Argon2id hash, from which the password cannot be had back.
#pragma once

#include "os/Result.h"

class PasswordHash {
public:
    /// What the password edits take.
    static constexpr int MaxLength = 8;

    PasswordHash() = default;
    /// A password of blanks only is no password.
    static bool IsBlank(const QString& password) { return password.trimmed().isEmpty(); }
    /// A blank password means none.
    static Fallible<PasswordHash> Of(const QString& password);
    static PasswordHash FromStored(const QString& stored);

    bool IsSet() const { return !m_stored.isEmpty(); }
    /// Where there is no password, any text matches.
    bool Matches(const QString& password) const;
    /// Gives WrongPassword, and stays as it is, unless the old password matches.
    Result Change(const QString& oldPassword, const QString& newPassword);
    const QString& Stored() const { return m_stored; }

private:
    QString m_stored;
};
