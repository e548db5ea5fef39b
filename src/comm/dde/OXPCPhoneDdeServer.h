// The service by which the telephone program tells the organizer of the calls that ring, connect and end, and asks
// it to log a call that it dialled.
#pragma once

#include "comm/telephone/OXPCPhoneCall.h"
#include "dde/OXDdeServer.h"

#include <deque>
#include <list>

/// One event of the telephone program, read from its command text "[Word (arguments)]".
struct OXPCPhoneCommand {
    enum Kind { NotRecognised, CallRinging, CallConnected, CallCleared, NameReceived, AcctCodeReceived, LogCall };

    /// The command word matches without regard to case; the arguments may be quoted or not, and be separated by
    /// commas or blanks. A missing argument is empty; one longer than its field is cut to it.
    explicit OXPCPhoneCommand(const QByteArray& text);

    Kind kind = NotRecognised;
    QString callId;
    QString callerNumber;
    QString callerName;
    QString fourth;
    QString fifth;
    QString accountCode;
};

class OXPCPhoneDdeServer : public OXDdeServer {
public:
    static constexpr char ServiceName[] = "KVO_AxxConnect";

    /// On a session bus connection of its own.
    OXPCPhoneDdeServer();
    explicit OXPCPhoneDdeServer(QDBusConnection bus);

    /// The events come in while the program does other things, and wait here.
    void Queue(OXPCPhoneCommand command);
    /// Works off the waiting events, on the main timer. A ringing call asks the user, and events that arrive
    /// meanwhile are worked off by the next ticks, inside that dialog.
    void ProcessCommands();

    /// The call of that id, compared without regard to case, or null.
    OXPCPhoneCall* FindCall(const QString& callId);

protected:
    std::unique_ptr<OXConversation> OnConnectConfirm(int topic) override;

private:
    void CallRinging(const OXPCPhoneCommand& command);
    void CallCleared(const OXPCPhoneCommand& command);
    void LogCall(const OXPCPhoneCommand& command);
    OXPCPhoneCall& AddCall(const OXPCPhoneCommand& command);
    void RemoveCall(const OXPCPhoneCall* call);
    void AnswerAndLog(OXPCPhoneCall& call);
    /// Tells the telephone program the name of the address that the user picked as the caller.
    void NameTheCaller(const OXPCPhoneCall& call);

    std::deque<OXPCPhoneCommand> m_queue;
    std::list<std::unique_ptr<OXPCPhoneCall>> m_calls;
};

/// The topic "System": every execute is an event, queued as it comes.
class OXPCPSystemConversation : public OXConversation {
public:
    explicit OXPCPSystemConversation(OXPCPhoneDdeServer& server)
        : m_server(server)
    {
    }

    bool OnExecute(const QByteArray& command) override;

private:
    OXPCPhoneDdeServer& m_server;
};
