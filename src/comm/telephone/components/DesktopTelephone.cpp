/*
 * Provides two components that turn a dial request into a tel: or sip: address and hand it to a
 * HandedCallDialog, whose result becomes the result of the dial. Both take their callbacks in
 * Startup and drop them in Shutdown, and refuse to dial in between. The SIP one also needs an
 * account of server and user, which it reads from the settings or asks for in a dialog. The
 * address functions percent-encode the number first, so that a sign such as # stays part of it.
 */
#include "comm/telephone/components/DesktopTelephone.h"

#include "comm/telephone/components/HandedCallDialog.h"
#include "engine/settings/OXInitFile.h"
#include "ui/Controls.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

/// What a telephone address may show of a number as it stands.
constexpr char NumberCharacters[] = "+-.()*";
constexpr char ServerKey[] = "Server";
constexpr char UserKey[] = "User";
constexpr int MaxServerLength = 253;
constexpr int MaxUserLength = 64;
constexpr HelpContext AccountHelp{545};

/// A server matches the user part of its addresses as it stands, so the number goes without its separators.
QByteArray EncodedDigits(QString number)
{
    // "+49 (171) 555-01" becomes "+4917155501". Of the signs that are left, + and * stay as they
    // are, while # becomes %23, since a bare # would start the fragment of the URL.
    number.removeIf([](QChar character) { return character.isSpace() || QStringView(u"-.()").contains(character); });
    return QUrl::toPercentEncoding(number, "+*");
}

QByteArray EncodedNumber(const QString& number)
{
    // Runs of white space shrink to one space and then become hyphens, so "+49 171  555" gives
    // "+49-171-555" and keeps its grouping.
    QString text = number.simplified();
    text.replace(u' ', u'-');
    return QUrl::toPercentEncoding(text, NumberCharacters);
}

void Refill(QComboBox* combo, const QString& item, int id)
{
    // A caller may leave out any of the boxes by passing null.
    if (!combo)
        return;
    combo->clear();
    combo->addItem(item, id);
}

/// The desktop's program offers one line, at its one address, and knows of no calling cards.
class TelHandlerSelection : public TapiSelection {
public:
    static constexpr int Line = 0;
    static constexpr int NoCard = 0;

    TelHandlerSelection(QComboBox* line, QComboBox* address, QComboBox* card)
        : m_address(address)
        , m_card(card)
    {
        Refill(line, "Desktop telephone handler", Line);
        // This works in the constructor because m_address is already set and the call resolves to
        // this class's own override.
        UpdateAddressList(Line);
        Refill(m_card, "None", NoCard);
    }

    int GetSelectedLineDevID() const override { return Line; }
    int GetSelectedCardID() const override { return NoCard; }
    void UpdateAddressList(int) override { Refill(m_address, "Default", 0); }
    void UpdateCardList(int) override {}

private:
    // The boxes belong to the caller and must outlive this selection, as UpdateAddressList uses
    // the address box again.
    QComboBox* m_address;
    QComboBox* m_card;
};

class TelHandlerComponent : public TapiComponent {
public:
    void Startup(TelephonyCallbacks& callbacks) override { m_callbacks = &callbacks; }
    void Shutdown() override { m_callbacks = nullptr; }
    void Poll() override {}
    /// The desktop's program keeps its calls up by itself.
    bool CanShutDown() override { return true; }

    std::unique_ptr<TapiSelection> NewOXTapiComboboxes(QComboBox* line, QComboBox* address, QComboBox* card,
                                                       int) override
    {
        return std::make_unique<TelHandlerSelection>(line, address, card);
    }

    int CreateDialingDlg(const DialRequest& request, QWidget* parent) override
    {
        // The callbacks pointer doubles as the started flag: before Startup and after Shutdown a
        // dial gives 0 and shows nothing.
        if (!m_callbacks)
            return 0;
        return HandedCallDialog(TelAddress(request.dialString), "the desktop's telephone program", request,
                                *m_callbacks, parent)
            .exec();
    }

private:
    TelephonyCallbacks* m_callbacks = nullptr;
};

class SipHandlerComponent : public TelephonyComponent {
public:
    /// Like a log-in to the telephony server: without its server and user the component asks for them.
    void Startup(TelephonyCallbacks& callbacks) override
    {
        m_callbacks = &callbacks;
        m_account = TsapiAccount::Stored();
        // If the user cancels, the incomplete account is kept and the start still counts;
        // CreateDialingDlg then asks again at the next dial.
        if (!m_account.IsComplete())
            m_account = TsapiAccount::Ask(nullptr).value_or(m_account);
    }

    void Shutdown() override { m_callbacks = nullptr; }
    void Poll() override {}

    int CreateDialingDlg(const DialRequest& request, QWidget* parent) override
    {
        if (!m_callbacks)
            return 0;
        if (!m_account.IsComplete()) {
            const std::optional<TsapiAccount> account = TsapiAccount::Ask(parent);
            // Cancelling here gives up the call, but the component stays started.
            if (!account)
                return 0;
            m_account = *account;
        }
        const QString through = QString("the desktop's SIP program, calling as %1").arg(m_account.user);
        return HandedCallDialog(SipAddress(request.dialString, m_account.server), through, request, *m_callbacks,
                                parent)
            .exec();
    }

private:
    TelephonyCallbacks* m_callbacks = nullptr;
    TsapiAccount m_account;
};

class TsapiAccountDialog : public OXDialog {
public:
    TsapiAccountDialog(const TsapiAccount& account, QWidget* parent)
        : OXDialog(AccountHelp, parent, "TSAPI User / Device")
        , m_server(Named<QLineEdit>("server", account.server))
        , m_user(Named<QLineEdit>("user", account.user))
    {
        // The limit also cuts a longer text that is already in the field, so a stored user of 70
        // characters shows its first 64.
        m_server->setMaxLength(MaxServerLength);
        m_user->setMaxLength(MaxUserLength);
        m_server->setPlaceholderText("pbx.example.com");
        Body()->addWidget(CreateLabel("Calls go to the telephony server as this user or device."));
        Body()->addLayout(Form({{"&Server", m_server}, {"&User / Device", m_user}}));
    }

    TsapiAccount Account() const { return {m_server->text().trimmed(), m_user->text().trimmed()}; }

private:
    bool CanClose() override
    {
        // The checks run on the trimmed text, the same that Ask later stores and returns. The
        // server is checked first, so with both fields wrong the user hears of the server.
        const TsapiAccount account = Account();
        if (!IsServerName(account.server))
            return Refuse(m_server, "Enter the name of the telephony server, such as pbx.example.com, with its port "
                                    "if it needs one.");
        if (account.user.isEmpty())
            return Refuse(m_user, "Enter the user or the device that calls are made as.");
        return true;
    }

    QLineEdit* m_server;
    QLineEdit* m_user;
};

} // namespace

QUrl TelAddress(const QString& number)
{
    // The text is already encoded, hence fromEncoded. Strict mode gives an invalid URL for
    // malformed text instead of repairing it.
    return QUrl::fromEncoded("tel:" + EncodedNumber(number), QUrl::StrictMode);
}

QUrl SipAddress(const QString& number, const QString& server)
{
    // An empty URL stands for a server that cannot be used. The check also admits only ASCII, so
    // toLatin1 below loses nothing, and it keeps a second @ out of the address.
    if (!IsServerName(server))
        return {};
    return QUrl::fromEncoded("sip:" + EncodedDigits(number) + '@' + server.toLatin1(), QUrl::StrictMode);
}

bool IsServerName(const QString& server)
{
    // The name must begin and end with a letter or digit, and a port of one to five digits may
    // follow: "pbx:5060" and "a" match, "pbx-" and "pbx:" do not.
    static const QRegularExpression name(R"(^[A-Za-z0-9]([-A-Za-z0-9.]*[A-Za-z0-9])?(:[0-9]{1,5})?$)");
    return server.size() <= MaxServerLength && name.match(server).hasMatch();
}

TsapiAccount TsapiAccount::Stored()
{
    return {ReadSettingString(Section, ServerKey), ReadSettingString(Section, UserKey)};
}

bool TsapiAccount::Store() const
{
    // The two values are written one after the other, and the user only if the server was written.
    // A failure at the second leaves the new server stored beside the old user.
    return Succeeded(WriteSettingString(Section, ServerKey, server), "The telephony server cannot be stored.") &&
           Succeeded(WriteSettingString(Section, UserKey, user), "The telephony user cannot be stored.");
}

Result TsapiAccount::Forget()
{
    OXInitFile settings;
    // Without the section there is nothing to forget, which counts as success and writes nothing.
    if (!settings.SelectSection(Section))
        return Result::Ok;
    settings.DeleteSection(Section);
    return settings.Commit();
}

std::optional<TsapiAccount> TsapiAccount::Ask(QWidget* parent)
{
    TsapiAccountDialog dialog(Stored(), parent);
    if (!dialog.Execute())
        return std::nullopt;
    const TsapiAccount account = dialog.Account();
    // The result is dropped on purpose: an account that could not be stored still serves the
    // caller for its calls.
    static_cast<void>(account.Store());
    return account;
}

std::unique_ptr<TapiComponent> CreateTelHandlerComponent()
{
    return std::make_unique<TelHandlerComponent>();
}

std::unique_ptr<TelephonyComponent> CreateSipHandlerComponent()
{
    return std::make_unique<SipHandlerComponent>();
}
