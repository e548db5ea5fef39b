/*
 * Makes and checks password hashes with libsodium's Argon2id. A blank password gives an unset
 * hash, which matches whatever is entered.
 */
#include "engine/values/PasswordHash.h"

#include "os/SlowWork.h"

#include <sodium.h>

Fallible<PasswordHash> PasswordHash::Of(const QString& password)
{
    if (IsBlank(password))
        return PasswordHash();
    if (sodium_init() < 0)
        return Result::Failed;

    const QByteArray bytes = password.toUtf8();
    char stored[crypto_pwhash_STRBYTES];
    int status = 0;
    // A tenth of a second by design, which the window need not stand still for.
    RunSlowWork([&bytes, &stored, &status] {
        status = crypto_pwhash_str_alg(stored, bytes.constData(), bytes.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                       crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13);
    });
    // Hashing fails chiefly when the memory it needs cannot be had.
    if (status != 0)
        return Result::OutOfMemory;
    // The stored text is ASCII and carries its own salt and cost settings, so Matches needs
    // nothing else to check a password.
    return FromStored(QString::fromLatin1(stored));
}

PasswordHash PasswordHash::FromStored(const QString& stored)
{
    PasswordHash hash;
    hash.m_stored = stored;
    return hash;
}

bool PasswordHash::Matches(const QString& password) const
{
    if (!IsSet())
        return true;
    if (sodium_init() < 0)
        return false;
    const QByteArray bytes = password.toUtf8();
    const QByteArray stored = m_stored.toLatin1();
    bool matches = false;
    // The locals are captured by reference and read right afterwards, so the work must be finished
    // when RunSlowWork returns.
    RunSlowWork([&bytes, &stored, &matches] {
        matches = crypto_pwhash_str_verify(stored.constData(), bytes.constData(), bytes.size()) == 0;
    });
    return matches;
}

Result PasswordHash::Change(const QString& oldPassword, const QString& newPassword)
{
    if (!Matches(oldPassword))
        return Result::WrongPassword;
    // The new hash is complete before the old one is replaced, so a failure keeps the old
    // password. A blank new password takes the password away.
    const Fallible<PasswordHash> changed = Of(newPassword);
    KV_TRY(changed.Status());
    *this = *changed;
    return Result::Ok;
}
