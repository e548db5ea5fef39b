// The organizer's way to people who read their mail in another program.
#pragma once

#include "drivers/mail/MailDriver.h"
#include "shell/Services.h"

class MailBridge : public MailProgram {
public:
    /// Null when no mail system is set up.
    static std::unique_ptr<MailBridge> Load();

    explicit MailBridge(std::unique_ptr<MailDriver> driver);

    Result SendExternalMail(EntryType kind, const QStringList& addresses, const QString& text,
                            const QString& attachment) override;
    Result SendSilently(EntryType kind, const QStringList& addresses, const QString& text,
                        const QString& attachment) override;

private:
    std::unique_ptr<MailDriver> m_driver;
    /// The user has refused to log in, and is not asked again in this run.
    bool m_gaveUp = false;
};

/// Tools > Send External Email, for the selected entries.
void MailSelectedEntries();
