/*
 * Turns the call events of a phone program, received as DDE commands over D-Bus, into ringing
 * dialogs and phone log entries. A conversation parses each command and puts it in the queue;
 * ProcessCommands takes the queue in order and finds the call by its id. A ringing dialog runs its
 * own event loop, so ProcessCommands can be entered again while an earlier call of it still waits.
 * A call therefore stays in m_calls for as long as a dialog may need it, and later events reach
 * the dialog through it.
 */
#include "comm/dde/OXPCPhoneDdeServer.h"

#include "comm/telephone/OXPCPhoneRingingDlg.h"
#include "comm/telephone/PhoneLog.h"
#include "comm/telephone/PhoneProgram.h"
#include "engine/OXDatabase.h"
#include "engine/OXEntry.h"
#include "engine/record/EntrySummary.h"
#include "engine/settings/OXInitFile.h"
#include "entry/OXEntryModify.h"
#include "shell/Shell.h"

namespace {

enum Topic { SystemTopic };
const QList<OXDdeServer::Topic> ServerTopics{{"System", SystemTopic}};

constexpr char Section[] = "DDE Dialer";

/// The widths of the fields that an event's words and arguments are read into, terminator excluded.
namespace width {
constexpr int Word = 29;
constexpr int CallId = 19;
constexpr int Number = 29;
constexpr int Name = 39;
constexpr int Short = 9;
} // namespace width

// Matched without regard to case. A word that is not listed here leaves the command unrecognised.
const QList<std::pair<const char*, OXPCPhoneCommand::Kind>> Words{
    {"CallRinging", OXPCPhoneCommand::CallRinging},           {"CallConnected", OXPCPhoneCommand::CallConnected},
    {"CallCleared", OXPCPhoneCommand::CallCleared},           {"NameReceived", OXPCPhoneCommand::NameReceived},
    {"AcctCodeReceived", OXPCPhoneCommand::AcctCodeReceived}, {"LogCall", OXPCPhoneCommand::LogCall}};

/// Reads the tokens of an event: a quoted one runs to the next quote; another to a blank, a comma or '('.
class Tokens {
public:
    explicit Tokens(QString text)
        : m_text(std::move(text))
    {
    }

    // Returns the next token, cut to `width`, or an empty one at the end of the text. From
    // 17,"Desk, Front",2 it gives 17, then Desk, Front, then 2. A run of blanks and commas counts
    // as one separator, so an empty field must be written as "" to keep its place.
    QString Next(int width)
    {
        SkipSeparators();
        QString token;
        if (m_at < m_text.size() && m_text[m_at] == '"') {
            const qsizetype end = m_text.indexOf('"', m_at + 1);
            const qsizetype stop = end < 0 ? m_text.size() : end;
            token = m_text.mid(m_at + 1, stop - m_at - 1);
            // A quote that is never closed takes the rest of the text.
            m_at = end < 0 ? stop : stop + 1;
        } else {
            const qsizetype start = m_at;
            // Stopping at '(' without consuming it leaves the argument list whole for Rest.
            while (m_at < m_text.size() && !IsSeparator(m_text[m_at]) && m_text[m_at] != '(')
                ++m_at;
            token = m_text.mid(start, m_at - start);
        }
        SkipSeparators();
        // Cut only after the position has moved past the whole token, so the surplus does not
        // spill into the next field.
        return token.left(width);
    }

    QString Rest() const { return m_text.mid(m_at); }

private:
    static bool IsSeparator(QChar character) { return character == ' ' || character == ','; }

    void SkipSeparators()
    {
        while (m_at < m_text.size() && IsSeparator(m_text[m_at]))
            ++m_at;
    }

    QString m_text;
    qsizetype m_at = 0;
};

/// The text between the brackets, or nothing when it is not enclosed in them.
std::optional<QString> Enclosed(const QString& text, QChar open, QChar close)
{
    if (text.size() < 2 || !text.startsWith(open) || !text.endsWith(close))
        return std::nullopt;
    return text.mid(1, text.size() - 2);
}

} // namespace

// Accepts [Word(arguments)]. For [CallRinging(17,100,"Front Desk",2)] the word is CallRinging, the
// id 17, the number 100, the name Front Desk and the fourth field 2. Fields that the sender leaves
// off at the end come out empty.
OXPCPhoneCommand::OXPCPhoneCommand(const QByteArray& data)
{
    // Bytes from the terminator on are dropped, or the text would not end with its bracket.
    const qsizetype terminator = data.indexOf('\0');
    const QString text = QString::fromLatin1(terminator < 0 ? data : data.left(terminator));
    const std::optional<QString> inside = Enclosed(text, '[', ']');
    if (!inside)
        return;
    Tokens words(*inside);
    const QString word = words.Next(width::Word);
    Kind found = NotRecognised;
    for (const auto& [name, wordKind] : Words) {
        if (word.compare(name, Qt::CaseInsensitive) == 0)
            found = wordKind;
    }
    const std::optional<QString> arguments = Enclosed(words.Rest(), '(', ')');
    if (found == NotRecognised || !arguments)
        return;

    // Set only once the brackets, the word and the argument list have all been accepted; an
    // earlier return leaves the command as it was initialised.
    kind = found;
    Tokens tokens(*arguments);
    callId = tokens.Next(width::CallId);
    switch (kind) {
    case CallRinging:
        callerNumber = tokens.Next(width::Number);
        callerName = tokens.Next(width::Name);
        fourth = tokens.Next(width::Short);
        break;
    case NameReceived:
        callerName = tokens.Next(width::Name);
        break;
    case AcctCodeReceived:
        accountCode = tokens.Next(width::Short);
        break;
    // Connected, cleared and logged calls share the longest form of the arguments.
    default:
        callerNumber = tokens.Next(width::Number);
        callerName = tokens.Next(width::Name);
        fourth = tokens.Next(width::Short);
        fifth = tokens.Next(width::Short);
        break;
    }
}

// Only queues the event, so the sender is not kept waiting while a dialog is open. Every command
// is reported as accepted, even one that was not recognised and will be ignored.
bool OXPCPSystemConversation::OnExecute(const QByteArray& command)
{
    m_server.Queue(OXPCPhoneCommand(command));
    return true;
}

OXPCPhoneDdeServer::OXPCPhoneDdeServer()
    : OXDdeServer(ServiceName, ServerTopics)
{
    // Forgets a number dialled earlier, so that the first call logged is not taken for it.
    PendingDialled() = {};
}

OXPCPhoneDdeServer::OXPCPhoneDdeServer(QDBusConnection bus)
    : OXDdeServer(ServiceName, ServerTopics, std::move(bus))
{
    PendingDialled() = {};
}

std::unique_ptr<OXConversation> OXPCPhoneDdeServer::OnConnectConfirm(int topic)
{
    if (topic == SystemTopic)
        return std::make_unique<OXPCPSystemConversation>(*this);
    return OXDdeServer::OnConnectConfirm(topic);
}

void OXPCPhoneDdeServer::Queue(OXPCPhoneCommand command)
{
    m_queue.push_back(std::move(command));
}

/// Each event leaves the queue before it is handled, so that a tick inside a ringing dialog takes the next one.
void OXPCPhoneDdeServer::ProcessCommands()
{
    while (!m_queue.empty()) {
        const OXPCPhoneCommand command = std::move(m_queue.front());
        m_queue.pop_front();
        // Looked up afresh for each event, since handling the one before may have added or removed
        // calls.
        OXPCPhoneCall* call = FindCall(command.callId);
        switch (command.kind) {
        // A repeated ringing event for a call that is already known does not open a second dialog.
        case OXPCPhoneCommand::CallRinging:
            if (!call)
                CallRinging(command);
            break;
        case OXPCPhoneCommand::CallCleared:
            CallCleared(command);
            break;
        case OXPCPhoneCommand::NameReceived:
            if (call) {
                // Stored even when no dialog is up, because a log entry may use the name later.
                call->callerName = command.callerName;
                if (call->ringingDialog)
                    call->ringingDialog->ShowCallerName(command.callerName);
            }
            break;
        // Kept for NameTheCaller, which sends it back along with the caller's name.
        case OXPCPhoneCommand::AcctCodeReceived:
            if (call)
                call->accountCode = command.accountCode;
            break;
        // Logs just calls that are not known yet; one that is still held here may already have its
        // own entry.
        case OXPCPhoneCommand::LogCall:
            if (!call)
                LogCall(command);
            break;
        case OXPCPhoneCommand::CallConnected:
        case OXPCPhoneCommand::NotRecognised:
            break;
        }
    }
}

OXPCPhoneCall* OXPCPhoneDdeServer::FindCall(const QString& callId)
{
    for (const auto& call : m_calls) {
        if (call->callId.compare(callId, Qt::CaseInsensitive) == 0)
            return call.get();
    }
    return nullptr;
}

// The call lives on the heap, so the returned reference stays good while other calls come and go,
// until RemoveCall destroys it.
OXPCPhoneCall& OXPCPhoneDdeServer::AddCall(const OXPCPhoneCommand& command)
{
    auto call = std::make_unique<OXPCPhoneCall>();
    call->callId = command.callId;
    call->callerNumber = command.callerNumber;
    call->callerName = command.callerName;
    call->fourth = command.fourth;
    call->fifth = command.fifth;
    call->accountCode = command.accountCode;
    m_calls.push_back(std::move(call));
    return *m_calls.back();
}

void OXPCPhoneDdeServer::RemoveCall(const OXPCPhoneCall* call)
{
    m_calls.remove_if([call](const auto& each) { return each.get() == call; });
}

// Shows the ringing dialog and acts on the user's answer. The outcome is carried out of the inner
// block so that the dialog is gone before a log entry opens or a message goes to the phone
// program.
void OXPCPhoneDdeServer::CallRinging(const OXPCPhoneCommand& command)
{
    OXPCPhoneCall& call = AddCall(command);
    int outcome = 0;
    {
        OXPCPhoneRingingDlg dialog(call, MainWindow());
        call.ringingDialog = &dialog;
        // Later events are handled inside this loop: they can change the call's name and account
        // code or reject the dialog. None of them removes a call that is still ringing, so `call`
        // is valid afterwards.
        outcome = dialog.exec();
    }
    PhoneProgram* program = PhoneProgram::Get();
    switch (outcome) {
    case OXPCPhoneRingingDlg::Answer:
        if (program)
            program->SendAnswerCall(call.callId);
        NameTheCaller(call);
        break;
    case OXPCPhoneRingingDlg::AnswerAndLog:
        AnswerAndLog(call);
        // Returns without reaching RemoveCall, because AnswerAndLog decides whether the call is
        // kept.
        return;
    case OXPCPhoneRingingDlg::ToVoiceMail:
        if (program) {
            program->SendDivertCall(call.callId, ReadSettingString(Section, "VoiceMailDivertDest"),
                                    ReadSettingString(Section, "VoiceMailDivertOut"), {});
        }
        break;
    // Covers a dialog that was dismissed or rejected because the caller hung up: nothing is sent,
    // and the call is dropped.
    default:
        break;
    }
    RemoveCall(&call);
}

/// The call stays while its log entry is open, so that the end of the call can stop the entry's timer.
void OXPCPhoneDdeServer::AnswerAndLog(OXPCPhoneCall& call)
{
    if (PhoneProgram* program = PhoneProgram::Get())
        program->SendAnswerCall(call.callId);
    // Starts with the phone program's own texts. An address entry chosen in the dialog replaces
    // the name, provided it can still be read.
    CallParty party{.name = call.callerName, .number = call.callerNumber, .entry = call.chosenEntry};
    OXEntry caller(CurrentDatabase());
    if (call.chosenEntry != 0 && caller.ReadById(call.chosenEntry) == Result::Ok) {
        party.name = FormatAddressSummary(caller.Record().address);
        NameTheCaller(call);
    }
    call.logDialog = StartPhoneLogEntry(party, true);
    // With no log entry open, nothing is left that the end of the call would have to reach.
    if (!call.logDialog)
        RemoveCall(&call);
}

// Sends the chosen entry's name back to the phone program. Does nothing without a program, without
// a chosen entry (id 0), or when the entry cannot be read.
void OXPCPhoneDdeServer::NameTheCaller(const OXPCPhoneCall& call)
{
    PhoneProgram* program = PhoneProgram::Get();
    OXEntry caller(CurrentDatabase());
    if (!program || call.chosenEntry == 0 || caller.ReadById(call.chosenEntry) != Result::Ok)
        return;
    program->SendModifyCall(call.callId, call.callerNumber, CallerNameOf(caller.Record()), call.accountCode);
}

void OXPCPhoneDdeServer::CallCleared(const OXPCPhoneCommand& command)
{
    OXPCPhoneCall* call = FindCall(command.callId);
    if (!call) {
        // The call was never held here, so it may be the one the organizer dialled. Dropping the
        // pending details keeps them from being attached to a later call.
        PendingDialled() = {};
        return;
    }
    if (call->ringingDialog) {
        // Its modal loop removes the call when it returns.
        call->ringingDialog->reject();
        return;
    }
    // Tells the open log entry that the call is over before the call is forgotten; the entry
    // itself stays open.
    if (call->logDialog)
        call->logDialog->ShowOnOffState();
    RemoveCall(call);
}

/// A call that the organizer asked for is logged with the address that was called, not the program's texts.
void OXPCPhoneDdeServer::LogCall(const OXPCPhoneCommand& command)
{
    OXPCPhoneCall& call = AddCall(command);
    // Taken and cleared in one step, so one dialled number supplies the details of one logged call
    // at most.
    const PendingDialledCall pending = std::exchange(PendingDialled(), {});
    CallParty party{.name = command.callerName, .number = command.callerNumber, .entry = pending.entry};
    // With entry 0 nothing was pending, and the name and number from the event stand.
    if (pending.entry != 0) {
        party.name = pending.name;
        party.number = pending.number;
    }
    call.logDialog = StartPhoneLogEntry(party, false);
    // Otherwise the call stays until its CallCleared event arrives.
    if (!call.logDialog)
        RemoveCall(&call);
}
