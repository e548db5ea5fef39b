// The organizer's way to people who read their mail in another program.
#pragma once

#include "drivers/mail/MailDriver.h"
#include "drivers/secrets/SecretStore.h"
#include "shell/Services.h"

class MailBridge : public MailProgram {
public:
    /// Null when no mail system is set up.
    static std::unique_ptr<MailBridge> Load();

    /// The password of the login is kept in the secret store on the bus, or where there is none, for this run only.
    explicit MailBridge(std::unique_ptr<MailDriver> driver, QDBusConnection bus = QDBusConnection::sessionBus());

    Result SendExternalMail(EntryType kind, const QStringList& addresses, const QString& text,
                            const QString& attachment) override;
    Result SendSilently(EntryType kind, const QStringList& addresses, const QString& text,
                        const QString& attachment) override;

private:
    /// The stored login, or else the one that the user gives now. Nothing when the name cannot be stored.
    std::optional<MailLogin> GetExternalMailLogin();
    void KeepPassword(const MailLogin& login);

    std::unique_ptr<MailDriver> m_driver;
    SecretStore m_secrets;
    /// The login whose password no secret store keeps.
    std::optional<MailLogin> m_remembered;
    /// The user has refused to log in, or the mail system could not be reached: silent mail is off for this run.
    bool m_gaveUp = false;
};

/// Tools > Send External Email, for the selected entries.
void MailSelectedEntries();
