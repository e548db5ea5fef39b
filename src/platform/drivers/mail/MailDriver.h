// The two ways to send mail without the user's help, as section [Mail] of the profile file sets them up.
#pragma once

#include "drivers/mail/OutgoingMail.h"

#include <memory>

struct MailLogin {
    QString name;
    QString password;
};

class MailDriver {
public:
    virtual ~MailDriver() = default;

    virtual bool NeedsLogin() const = 0;
    /// LoginRefused when the mail system does not accept the login.
    virtual Result Send(const OutgoingMail& mail, const MailLogin& login) = 0;
};

/// "MAPI" is an SMTP server, and "SMI" (VIM) the local sendmail. Null when neither is turned on and present.
std::unique_ptr<MailDriver> LoadExternalMailDriver(bool preferSendmail);
