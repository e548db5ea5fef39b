#include "comm/mail/MailBridge.h"

#include "comm/WebLaunch.h"
#include "comm/mail/OXXMailNamePWDlg.h"
#include "engine/OXEntry.h"
#include "engine/settings/OXInitFile.h"
#include "engine/settings/Scramble.h"
#include "os/Messages.h"
#include "shell/Shell.h"
#include "shell/ShellTexts.h"
#include "ui/MessageBoxes.h"
#include "ui/WaitCursor.h"

#include <QRegularExpression>

namespace {

constexpr char Section[] = "External Email";
constexpr char NameKey[] = "Name";
constexpr char PasswordKey[] = "PW";
constexpr int MaxSubjectLength = 80;

/// Without its leading blanks, up to the first carriage return or line feed.
QString FirstLine(const QString& text)
{
    static const QRegularExpression lineBreak("[\r\n]");
    const QString line = text.section(lineBreak, 0, 0);
    qsizetype start = 0;
    while (start < line.size() && line[start] == ' ')
        ++start;
    return line.mid(start);
}

QString SubjectFor(EntryType kind, const QString& text)
{
    switch (kind) {
    case EntryType::Schedule:
        return "Meeting Notification";
    case EntryType::Task:
        return "Task Assigned";
    case EntryType::Address:
        return "Mailing Address";
    default:
        return FirstLine(text).left(MaxSubjectLength);
    }
}

std::optional<MailLogin> AskExternalMailLogin(const QString& name)
{
    OXXMailNamePWDlg dialog(name);
    return dialog.Execute() ? std::optional(dialog.Login()) : std::nullopt;
}

std::optional<QString> StoredName()
{
    OXInitFile settings;
    settings.SelectSection(Section);
    return settings.ReadString(NameKey);
}

QString SecretKey(const QString& name)
{
    return QString("%1/%2").arg(Section, name);
}

QString SecretLabel(const QString& name)
{
    return QString("Kelvane Organizer: external mail login %1").arg(name);
}

/// Earlier versions kept the password in the settings file, scrambled. It is taken out of there for good, and
/// goes to the secret store. The login is given back when that cannot keep it.
std::optional<MailLogin> MoveOldPassword(SecretStore& secrets)
{
    OXInitFile settings;
    if (!settings.SelectSection(Section))
        return std::nullopt;
    const std::optional<QString> scrambled = settings.ReadString(PasswordKey);
    if (!scrambled)
        return std::nullopt;
    // Where the file cannot be written now, the password is moved again at the next start.
    settings.DeleteKey(PasswordKey);
    static_cast<void>(settings.Commit());

    const std::optional<QString> name = settings.ReadString(NameKey);
    if (!name)
        return std::nullopt;
    const MailLogin login{*name, UnscramblePassword(*scrambled)};
    if (secrets.Write(SecretKey(login.name), SecretLabel(login.name), login.password))
        return std::nullopt;
    return login;
}

QStringList SelectedMailAddresses()
{
    QStringList addresses;
    for (const EntryId id : Selection().Ids()) {
        if (const QString address = FirstContactField(id, ContactKind::Mail); !address.isEmpty())
            addresses << address;
    }
    return addresses;
}

Result MailSelection(MailProgram& mail)
{
    const int count = Selection().Count();
    if (count == 0)
        return mail.SendExternalMail(EntryType::Note, {}, {});
    if (count == Selection().Count(EntryType::Address))
        return mail.SendExternalMail(EntryType::Address, SelectedMailAddresses(), {});
    if (count > 1) {
        ErrorBeep();
        return Result::Cancelled;
    }

    OXEntry entry(CurrentDatabase());
    KV_TRY(entry.ReadById(Selection().FirstEntryId()));
    if (!entry.CanView())
        return Result::AccessDenied;
    return mail.SendExternalMail(entry.Type(), {}, entry.GetClipboardText());
}

} // namespace

std::unique_ptr<MailBridge> MailBridge::Load()
{
    const bool preferSendmail = ReadSettingString(Section, "Pref").compare("VIM", Qt::CaseInsensitive) == 0;
    std::unique_ptr<MailDriver> driver = LoadExternalMailDriver(preferSendmail);
    if (driver)
        return std::make_unique<MailBridge>(std::move(driver));
    // Without a mail system the old password is of no use in this run, but it still leaves the settings file.
    SecretStore secrets;
    MoveOldPassword(secrets);
    return nullptr;
}

MailBridge::MailBridge(std::unique_ptr<MailDriver> driver, QDBusConnection bus)
    : m_driver(std::move(driver))
    , m_secrets(std::move(bus))
    , m_remembered(MoveOldPassword(m_secrets))
{
}

std::optional<MailLogin> MailBridge::GetExternalMailLogin()
{
    const std::optional<QString> name = StoredName();
    if (name && m_remembered && m_remembered->name == *name)
        return m_remembered;
    if (name) {
        if (const std::optional<QString> password = m_secrets.Read(SecretKey(*name)))
            return MailLogin{*name, *password};
    }

    const std::optional<MailLogin> login = AskExternalMailLogin(name.value_or(""));
    if (!login)
        return std::nullopt;
    OXInitFile settings;
    settings.CreateSection(Section);
    settings.WriteString(NameKey, login->name);
    if (settings.Commit() != Result::Ok) {
        ErrorBeep();
        return std::nullopt;
    }
    KeepPassword(*login);
    return login;
}

void MailBridge::KeepPassword(const MailLogin& login)
{
    if (m_secrets.Write(SecretKey(login.name), SecretLabel(login.name), login.password))
        m_remembered.reset();
    else
        m_remembered = login;
}

Result MailBridge::SendExternalMail(EntryType kind, const QStringList& addresses, const QString& text,
                                    const QString& attachment)
{
    const QString subject = kind == EntryType::Address ? QString() : SubjectFor(kind, text);
    return ComposeInMailProgram({addresses, subject, text, attachment});
}

Result MailBridge::SendSilently(EntryType kind, const QStringList& addresses, const QString& text,
                                const QString& attachment)
{
    if (m_gaveUp)
        return Result::Cancelled;
    std::optional<MailLogin> login = m_driver->NeedsLogin() ? GetExternalMailLogin() : MailLogin();
    const WaitCursor wait;
    while (login) {
        const Result result = m_driver->Send({addresses, SubjectFor(kind, text), text, attachment}, *login);
        // A mail system that cannot be reached is not tried again in this run: each try could keep the user waiting.
        m_gaveUp = result == Result::Failed;
        if (result != Result::LoginRefused)
            return result;
        login = AskExternalMailLogin(login->name);
        m_gaveUp = !login;
    }
    return Result::Cancelled;
}

void MailSelectedEntries()
{
    if (MailProgram* mail = MailProgram::Get())
        ReportError(MailSelection(*mail), "The mail program could not be started.");
    else
        ShowInformation(text::NoMailProgram, text::SendEmailCaption);
}
