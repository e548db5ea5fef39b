#include "drivers/mail/MailDriver.h"

#include "os/ProfileFile.h"

#include <QBuffer>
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

QString SenderAddress(const MailLogin& login)
{
    const QString account = qEnvironmentVariable("USER", "kelvane") + '@' + QSysInfo::machineHostName();
    return MailSetting("From", login.name.contains('@') ? login.name : account);
}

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
        QBuffer upload(&*message);
        upload.open(QIODevice::ReadOnly);

        curl_slist* recipients = nullptr;
        for (const QString& recipient : mail.recipients)
            recipients = curl_slist_append(recipients, qUtf8Printable(recipient));
        CURL* curl = curl_easy_init();
        const auto cleanUp = qScopeGuard([&] {
            curl_easy_cleanup(curl);
            curl_slist_free_all(recipients);
        });

        SetUpConnection(curl, login);
        curl_easy_setopt(curl, CURLOPT_MAIL_FROM, qUtf8Printable(sender));
        curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadMessage);
        curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
        const CURLcode code = curl_easy_perform(curl);
        if (code == CURLE_LOGIN_DENIED)
            return Result::LoginRefused;
        if (code != CURLE_OK)
            qWarning("Mail was not sent: %s", curl_easy_strerror(code));
        return code == CURLE_OK ? Result::Ok : Result::Failed;
    }

    /// Nothing is sent before TLS is up, and libcurl verifies the server's certificate and name.
    static void SetUpConnection(CURL* curl, const MailLogin& login)
    {
        curl_easy_setopt(curl, CURLOPT_URL, qUtf8Printable(MailSetting("Server")));
        curl_easy_setopt(curl, CURLOPT_DEFAULT_PROTOCOL, "smtp");
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
        curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, ConnectTimeoutSeconds);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, SendTimeoutSeconds);
        if (const QString authorities = MailSetting("CaFile"); !authorities.isEmpty())
            curl_easy_setopt(curl, CURLOPT_CAINFO, qUtf8Printable(authorities));
        if (!login.name.isEmpty()) {
            curl_easy_setopt(curl, CURLOPT_USERNAME, qUtf8Printable(login.name));
            curl_easy_setopt(curl, CURLOPT_PASSWORD, qUtf8Printable(login.password));
        }
    }
};

class SendmailDriver : public MailDriver {
public:
    static QString Program() { return QStandardPaths::findExecutable(MailSetting("Sendmail", "/usr/sbin/sendmail")); }

private:
    bool NeedsLogin() const override { return false; }

    Result Send(const OutgoingMail& mail, const MailLogin& login) override
    {
        Fallible<QByteArray> message = FormatMimeMessage(mail, SenderAddress(login));
        KV_TRY(message.Status());

        QProcess sendmail;
        sendmail.start(Program(), QStringList{"-i", "--"} + mail.recipients);
        sendmail.write(message->replace("\r\n", "\n"));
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
    if (sendmail && (preferSendmail || !smtp))
        return std::make_unique<SendmailDriver>();
    return smtp ? std::make_unique<SmtpDriver>() : nullptr;
}
