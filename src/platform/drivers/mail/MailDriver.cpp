/*
 * Sends mail through an external route, either SMTP with libcurl or the local sendmail program.
 * LoadExternalMailDriver picks the driver from the Mail section of the system profile. Both
 * drivers work out the sender, have FormatMimeMessage build the whole message in memory, and hand
 * it over while the caller waits for the Result.
 */
#include "drivers/mail/MailDriver.h"

#include "os/ProfileFile.h"

#include <QBuffer>
#include <QLibrary>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QSysInfo>

#include <curl/curl.h>

namespace {

constexpr char Section[] = "Mail";
constexpr long ConnectTimeoutSeconds = 15;
constexpr long SendTimeoutSeconds = 120;

QString MailSetting(const QString& key, const QString& fallback = {})
{
    return ProfileFile::System().ReadString(Section, key, fallback);
}

// A From setting wins, then a login name that contains an @, and last the USER variable, or
// "kelvane" without one, at this machine's host name.
QString SenderAddress(const MailLogin& login)
{
    const QString account = qEnvironmentVariable("USER", "kelvane") + '@' + QSysInfo::machineHostName();
    return MailSetting("From", login.name.contains('@') ? login.name : account);
}

/// libcurl is loaded when mail is first sent over SMTP, not with the program: it brings a long chain of TLS and
/// directory libraries that would all be mapped and relocated before the first window could be painted.
class Curl {
public:
    static const Curl* Get()
    {
        // Built on the first call and kept, so a library that failed to load is not tried again.
        static const Curl curl;
        return curl.m_loaded ? &curl : nullptr;
    }

    CURL* (*easyInit)() = nullptr;
    // Being variadic, it cannot convert its arguments: numeric options must be passed as long,
    // hence the 1L and the cast below.
    CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easyPerform)(CURL*) = nullptr;
    void (*easyCleanup)(CURL*) = nullptr;
    const char* (*easyStrerror)(CURLcode) = nullptr;
    curl_slist* (*slistAppend)(curl_slist*, const char*) = nullptr;
    void (*slistFreeAll)(curl_slist*) = nullptr;

private:
    static constexpr int LibraryVersion = 4;

    Curl()
        : m_library("curl", LibraryVersion)
    {
        // Stops at the first function that is missing, so the warning tells of that one.
        m_loaded = Resolve(easyInit, "curl_easy_init") && Resolve(easySetopt, "curl_easy_setopt") &&
                   Resolve(easyPerform, "curl_easy_perform") && Resolve(easyCleanup, "curl_easy_cleanup") &&
                   Resolve(easyStrerror, "curl_easy_strerror") && Resolve(slistAppend, "curl_slist_append") &&
                   Resolve(slistFreeAll, "curl_slist_free_all");
        if (!m_loaded)
            qWarning("Mail cannot be sent over SMTP: %s", qPrintable(m_library.errorString()));
    }

    template <typename Function>
    bool Resolve(Function& function, const char* name)
    {
        function = reinterpret_cast<Function>(m_library.resolve(name));
        return function != nullptr;
    }

    QLibrary m_library;
    bool m_loaded = false;
};

// Called by libcurl for each piece of the upload. The buffer keeps the position, and a 0 at its
// end completes the message.
size_t ReadMessage(char* data, size_t size, size_t count, void* buffer)
{
    return static_cast<QBuffer*>(buffer)->read(data, size * count);
}

class SmtpDriver : public MailDriver {
    bool NeedsLogin() const override { return true; }

    Result Send(const OutgoingMail& mail, const MailLogin& login) override
    {
        const QString sender = SenderAddress(login);
        Fallible<QByteArray> message = FormatMimeMessage(mail, sender);
        KV_TRY(message.Status());
        // The buffer reads the message's own bytes, so the message must stay unchanged until the
        // transfer is over.
        QBuffer upload(&*message);
        upload.open(QIODevice::ReadOnly);

        const Curl* library = Curl::Get();
        if (!library)
            return Result::Failed;
        const Curl& lib = *library;
        curl_slist* recipients = nullptr;
        // libcurl copies each address into the list, so the converted text may go at once.
        for (const QString& recipient : mail.recipients)
            recipients = lib.slistAppend(recipients, qUtf8Printable(recipient));
        CURL* curl = lib.easyInit();
        // The handle goes first because it still points to the list, which libcurl does not copy.
        const auto cleanUp = qScopeGuard([&] {
            lib.easyCleanup(curl);
            lib.slistFreeAll(recipients);
        });

        SetUpConnection(lib, curl, login);
        lib.easySetopt(curl, CURLOPT_MAIL_FROM, qUtf8Printable(sender));
        lib.easySetopt(curl, CURLOPT_MAIL_RCPT, recipients);
        lib.easySetopt(curl, CURLOPT_UPLOAD, 1L);
        lib.easySetopt(curl, CURLOPT_READFUNCTION, ReadMessage);
        lib.easySetopt(curl, CURLOPT_READDATA, &upload);
        // Returns only when the mail is handed over or has failed. A refused login gets a result
        // of its own; other causes appear just in the log.
        const CURLcode code = lib.easyPerform(curl);
        if (code == CURLE_LOGIN_DENIED)
            return Result::LoginRefused;
        if (code != CURLE_OK)
            qWarning("Mail was not sent: %s", lib.easyStrerror(code));
        return code == CURLE_OK ? Result::Ok : Result::Failed;
    }

    /// Nothing is sent before TLS is up, and libcurl verifies the server's certificate and name.
    static void SetUpConnection(const Curl& lib, CURL* curl, const MailLogin& login)
    {
        lib.easySetopt(curl, CURLOPT_URL, qUtf8Printable(MailSetting("Server")));
        // Applies to a Server value without a scheme; the next option turns away any scheme but
        // the two for mail.
        lib.easySetopt(curl, CURLOPT_DEFAULT_PROTOCOL, "smtp");
        lib.easySetopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
        lib.easySetopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
        lib.easySetopt(curl, CURLOPT_CONNECTTIMEOUT, ConnectTimeoutSeconds);
        // Covers the whole transfer, the connecting included.
        lib.easySetopt(curl, CURLOPT_TIMEOUT, SendTimeoutSeconds);
        // A CaFile takes the place of libcurl's usual authority file rather than adding to it.
        if (const QString authorities = MailSetting("CaFile"); !authorities.isEmpty())
            lib.easySetopt(curl, CURLOPT_CAINFO, qUtf8Printable(authorities));
        // Without a name, no credentials are set and the mail goes out without a login.
        if (!login.name.isEmpty()) {
            lib.easySetopt(curl, CURLOPT_USERNAME, qUtf8Printable(login.name));
            lib.easySetopt(curl, CURLOPT_PASSWORD, qUtf8Printable(login.password));
        }
    }
};

class SendmailDriver : public MailDriver {
public:
    // Empty when the program is not found, which makes LoadExternalMailDriver pass over this
    // driver.
    static QString Program() { return QStandardPaths::findExecutable(MailSetting("Sendmail", "/usr/sbin/sendmail")); }

private:
    bool NeedsLogin() const override { return false; }

    Result Send(const OutgoingMail& mail, const MailLogin& login) override
    {
        Fallible<QByteArray> message = FormatMimeMessage(mail, SenderAddress(login));
        KV_TRY(message.Status());

        QProcess sendmail;
        // With -i a line holding a single dot does not end the message, and after -- a recipient
        // that begins with a dash is not taken for an option.
        sendmail.start(Program(), QStringList{"-i", "--"} + mail.recipients);
        // sendmail expects the line ends of the system, not those of SMTP.
        sendmail.write(message->replace("\r\n", "\n"));
        // The end of input tells sendmail that the message is complete; otherwise it would keep
        // waiting for more.
        sendmail.closeWriteChannel();
        const bool ended = sendmail.waitForFinished() && sendmail.exitStatus() == QProcess::NormalExit;
        return ended && sendmail.exitCode() == 0 ? Result::Ok : Result::Failed;
    }
};

} // namespace

std::unique_ptr<MailDriver> LoadExternalMailDriver(bool preferSendmail)
{
    const bool smtp = MailSetting("MAPI").toInt() != 0;
    const bool sendmail = MailSetting("SMI").toInt() != 0 && !SendmailDriver::Program().isEmpty();
    // With both routes enabled, preferSendmail decides. With one, the preference does not matter:
    // MAPI 0 and SMI 1 give sendmail even without it, if the program is there. With neither, the
    // result is null.
    if (sendmail && (preferSendmail || !smtp))
        return std::make_unique<SendmailDriver>();
    return smtp ? std::make_unique<SmtpDriver>() : nullptr;
}
