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

/// The stored login, or else the one that the user gives now, which is stored. Nothing when it cannot be stored.
std::optional<MailLogin> GetExternalMailLogin()
{
    OXInitFile settings;
    settings.SelectSection(Section);
    if (const std::optional<QString> name = settings.ReadString(NameKey))
        return MailLogin{*name, UnscramblePassword(settings.ReadString(PasswordKey).value_or(""))};

    const std::optional<MailLogin> login = AskExternalMailLogin({});
    if (login) {
        settings.CreateSection(Section);
        settings.WriteString(NameKey, login->name);
        settings.WriteString(PasswordKey, ScramblePassword(login->password));
        if (settings.Commit() != Result::Ok) {
            ErrorBeep();
            return std::nullopt;
        }
    }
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

    OXEntry entry(Database());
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
    return driver ? std::make_unique<MailBridge>(std::move(driver)) : nullptr;
}

MailBridge::MailBridge(std::unique_ptr<MailDriver> driver)
    : m_driver(std::move(driver))
{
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
