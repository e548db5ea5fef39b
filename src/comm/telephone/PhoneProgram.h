// The telephone program that dials and answers for the organizer when the dial method says so. It is reached by
// commands on topic "System" of the service that the dialer setup names.
#pragma once

#include "dde/OXDdeClient.h"
#include "engine/record/EntryType.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QString>
#include <QStringList>

struct EntryRecord;

class PhoneProgram {
public:
    explicit PhoneProgram(QDBusConnection bus = QDBusConnection::sessionBus());

    /// Each is true when the telephone program took the command. Dialling alone may start the program when it is
    /// not there and the dialer setup allows it.
    bool SendDialNumber(const QString& first, const QString& number, const QString& name, const QString& fourth);
    bool SendAnswerCall(const QString& callId);
    bool SendDivertCall(const QString& callId, const QString& destination, const QString& out, const QString& fourth);
    bool SendModifyCall(const QString& callId, const QString& number, const QString& name, const QString& accountCode);

    /// The organizer's client for commands to other programs, which the fax program's commands share.
    OXDdeClient& Client() { return m_client; }

    /// The program's one instance, null before it is installed.
    static PhoneProgram* Get();
    static void Install(PhoneProgram* program);

private:
    bool Send(const QByteArray& command);
    /// Starts the program of "LaunchCmd", and waits a little for its service to appear on the bus.
    bool Launch(const QString& service);

    QDBusConnection m_bus;
    OXDdeClient m_client;
};

/// The command text "[Word ("a","b")]". Quotes and control characters are dropped from the arguments, so that
/// stored text cannot end an argument early or add a command, and the text is cut to what a command may hold.
QByteArray PhoneCommandText(const QString& word, const QStringList& arguments);

/// Only what a telephone line can dial: digits, the dial signs, pauses and the separators of a written number.
QString DialCharactersOnly(const QString& number);

/// The name that the telephone program shows for an entry: a person's name, or the entry's one-line summary.
QString CallerNameOf(const EntryRecord& record);

/// The call that the organizer asked the telephone program to dial, until the program reports it for the log.
struct PendingDialledCall {
    /// The entry that was called, 0 for none.
    EntryId entry = 0;
    QString name;
    QString number;

    bool IsEmpty() const { return entry == 0 && name.isEmpty() && number.isEmpty(); }
};

PendingDialledCall& PendingDialled();
