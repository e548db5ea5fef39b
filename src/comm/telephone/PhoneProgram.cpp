/*
 * Builds bracketed command texts and sends them to the service that the "Server" setting names.
 * Each public Send method has PhoneCommandText strip, quote and shorten its arguments, then hands
 * the bytes to the private Send, whose result says whether the command was taken. Dialling alone
 * can go on to Launch and then send the same bytes a second time. The installed instance and the
 * pending call are process-wide state, reached through Get and PendingDialled.
 */
#include "comm/telephone/PhoneProgram.h"

#include "dde/DdeBus.h"
#include "engine/record/EntryRecord.h"
#include "engine/record/EntrySummary.h"
#include "engine/settings/OXInitFile.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

#include <algorithm>

namespace {

constexpr char Section[] = "DDE Dialer";
constexpr char Topic[] = "System";
/// A command, with its terminating zero, fits in this many bytes.
constexpr int CommandSize = 200;
/// How long a program just started may take to offer its service.
constexpr int LaunchPatienceMilliseconds = 5000;
constexpr int LaunchPollMilliseconds = 50;
constexpr int MaxNameLength = 119;

PhoneProgram* installed = nullptr;

// Digits and letters are held to codes under 128 because isDigit and isLetter also accept those of
// other scripts. ASCII letters pass too, not only digits and signs.
bool IsDialCharacter(QChar character)
{
    static const QString Signs = "*#+,()-./ ";
    return (character.isDigit() && character.unicode() < 128) || (character.isLetter() && character.unicode() < 128) ||
           Signs.contains(character);
}

QString WithoutQuotesOrControls(const QString& text)
{
    QString kept;
    for (QChar character : text) {
        if (character != '"' && !character.isNull() && character.category() != QChar::Other_Control)
            kept += character;
    }
    return kept;
}

// The word AnswerCall with the argument 17 gives [AnswerCall ("17")]. Latin-1 takes one byte for
// each character, so the size tested against CommandSize is in bytes; a character outside Latin-1
// does not survive.
QByteArray CommandOf(const QString& word, const QStringList& arguments)
{
    QStringList quoted;
    for (const QString& argument : arguments)
        quoted << '"' + argument + '"';
    return ('[' + word + " (" + quoted.join(',') + ")]").toLatin1();
}

/// Takes the last character from the longest argument; false when nothing is left to take.
bool ShortenLongest(QStringList& arguments)
{
    // Of equally long arguments the first is shortened. The test against end() covers a command
    // without arguments, where there is nothing to dereference.
    const auto longest = std::ranges::max_element(arguments, {}, &QString::size);
    if (longest == arguments.end() || longest->isEmpty())
        return false;
    longest->chop(1);
    return true;
}

} // namespace

/// A command too long for the program's buffer gives up the ends of its longest arguments, so that its quotes
/// and brackets stay whole.
QByteArray PhoneCommandText(const QString& word, const QStringList& arguments)
{
    QStringList kept;
    for (const QString& argument : arguments)
        kept << WithoutQuotesOrControls(argument);
    QByteArray text = CommandOf(word, kept);
    // The text itself may take 199 bytes, since the zero is the 200th. DialNumber with four
    // arguments spends 26 on word, brackets, quotes and commas, which leaves 173 for the arguments
    // together.
    while (text.size() >= CommandSize && ShortenLongest(kept))
        text = CommandOf(word, kept);
    // The cut takes effect only when the text is still too long with every argument empty.
    return text.left(CommandSize - 1) + '\0';
}

QString DialCharactersOnly(const QString& number)
{
    QString kept;
    // Other characters are dropped without a replacement: "0171/555;12" becomes "0171/55512".
    for (QChar character : number) {
        if (IsDialCharacter(character))
            kept += character;
    }
    return kept;
}

QString CallerNameOf(const EntryRecord& record)
{
    const QString person = record.type == EntryType::Address ? FormatPersonName(record.address) : QString();
    return (person.isEmpty() ? FormatEntrySummary(record) : person).left(MaxNameLength);
}

PendingDialledCall& PendingDialled()
{
    static PendingDialledCall call;
    return call;
}

// The bus is copied into m_bus before it is moved into m_client. This relies on m_bus being
// declared first in the class, as members are initialized in that order.
PhoneProgram::PhoneProgram(QDBusConnection bus)
    : m_bus(bus)
    , m_client(std::move(bus))
{
}

PhoneProgram* PhoneProgram::Get()
{
    return installed;
}

void PhoneProgram::Install(PhoneProgram* program)
{
    // Only the pointer is kept, so the caller still owns the program and must install null before
    // destroying it.
    installed = program;
}

bool PhoneProgram::SendDialNumber(const QString& first, const QString& number, const QString& name,
                                  const QString& fourth)
{
    const QByteArray command = PhoneCommandText("DialNumber", {first, DialCharactersOnly(number), name, fourth});
    if (Send(command))
        return true;
    // Any value that does not begin with 0 allows the launch; without a stored value the default
    // "0" forbids it.
    if (ReadSettingString(Section, "Launch", "0").startsWith('0'))
        return false;
    // Launch can return true although the service never appeared, so the second Send decides the
    // result.
    return Launch(ReadSettingString(Section, "Server")) && Send(command);
}

bool PhoneProgram::SendAnswerCall(const QString& callId)
{
    return Send(PhoneCommandText("AnswerCall", {callId}));
}

bool PhoneProgram::SendDivertCall(const QString& callId, const QString& destination, const QString& out,
                                  const QString& fourth)
{
    return Send(PhoneCommandText("DivertCall", {callId, DialCharactersOnly(destination), out, fourth}));
}

bool PhoneProgram::SendModifyCall(const QString& callId, const QString& number, const QString& name,
                                  const QString& accountCode)
{
    return Send(PhoneCommandText("ModifyCall", {callId, DialCharactersOnly(number), name, accountCode}));
}

bool PhoneProgram::Send(const QByteArray& command)
{
    const QString service = ReadSettingString(Section, "Server");
    return !service.isEmpty() && m_client.Execute(service, Topic, command);
}

/// The command line is split into the program and its arguments, and never given to a shell.
bool PhoneProgram::Launch(const QString& service)
{
    QStringList arguments = QProcess::splitCommand(ReadSettingString(Section, "LaunchCmd"));
    if (arguments.isEmpty() || service.isEmpty())
        return false;
    const QString program = arguments.takeFirst();
    if (!QProcess::startDetached(program, arguments))
        return false;
    // With no bus interface to ask, the wait is skipped and the caller sends at once.
    QDBusConnectionInterface* names = m_bus.interface();
    QDeadlineTimer patience(LaunchPatienceMilliseconds);
    while (names && !names->isServiceRegistered(dde::BusName(service)) && !patience.hasExpired()) {
        // Events are handled during the wait, so other code of the program can run before Launch
        // returns. The sleep after it keeps the loop from spinning when no events are pending.
        QCoreApplication::processEvents(QEventLoop::AllEvents, LaunchPollMilliseconds);
        QThread::msleep(LaunchPollMilliseconds);
    }
    return true;
}
