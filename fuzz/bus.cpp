// What another program can send to the organizer's bus services: connects to any topic, and pokes, requests and
// executes with any item and data, in conversations that it opened or not. Nothing that a peer sends breaks a
// service, and the telephone program's command texts are read whatever they hold.
#include "comm/dde/OXPCPhoneDdeServer.h"
#include "comm/dde/OXPrivateDdeServer.h"
#include "comm/dde/OXWinFaxDdeServer.h"
#include "support/Fuzzer.h"

namespace {

/// Each line of an input is one call: the service's letter, the call, then the conversation's number or a topic, the
/// item and the data, separated by tabs.
struct Call {
    QByteArray service;
    QByteArray name;
    QString place;
    QString item;
    QByteArray data;
};

Call CallOf(const QByteArray& line)
{
    const QByteArrayList fields = line.split('\t');
    const auto field = [&](qsizetype index) { return fields.value(index); };
    return {field(0), field(1), QString::fromUtf8(field(2)), QString::fromUtf8(field(3)), field(4)};
}

void Place(OXDdeServer& server, const Call& call)
{
    bool isNumber = false;
    const uint conversation = call.place.toUInt(&isNumber);
    if (call.name == "connect") {
        (void)server.Connect(call.place);
    } else if (call.name == "disconnect") {
        server.Disconnect(conversation);
    } else if (call.name == "topics") {
        (void)server.Topics();
    } else if (call.name == "poke") {
        (void)(isNumber ? server.Poke(conversation, call.item, call.data)
                        : server.Poke(call.place, call.item, call.data));
    } else if (call.name == "request") {
        (void)(isNumber ? server.Request(conversation, call.item) : server.Request(call.place, call.item));
    } else if (call.name == "execute") {
        (void)(isNumber ? server.Execute(conversation, call.data) : server.Execute(call.place, call.data));
        (void)OXPCPhoneCommand(call.data);
    }
}

QByteArray Script(const QByteArrayList& calls)
{
    return calls.join('\n');
}

} // namespace

std::vector<QByteArray> Seeds()
{
    return {
        Script({"t\tconnect\tSystem", "t\texecute\t1\t\t[CallRinging(\"17\", \"206-555-0101\", \"Ann Lee\")]",
                "t\texecute\t1\t\t[CallConnected(17)]", "t\texecute\t1\t\t[AcctCodeReceived 17 , 42]",
                "t\texecute\tsystem\t\t[LogCall(18,206-555-0102,Bo)]", "t\tdisconnect\t1"}),
        Script({"f\tconnect\tWinfaxPhonebook", "f\tpoke\t1\tStartSearch\tP", "f\tpoke\t1\tSort1\tCompany",
                "f\tpoke\t1\tFullName\tLee", "f\tpoke\t1\tEndSearch\tP", "f\trequest\t1\tTotal",
                "f\tpoke\t1\tSetIndex\t1", "f\trequest\t1\tEntireRecord", "f\trequest\t1\tInc", "f\tpoke\t1\tSeek\tRoe",
                "f\trequest\tSystem\tPhonebookAvailable"}),
        Script({"p\ttopics", "p\tconnect\tsystem", "p\tpoke\t1\tEntryChanged\t\x01\x00\x00\x00",
                "p\trequest\t1\tDefaults", "p\tpoke\tSystem\tEntryChanged\t\xff\xff"}),
    };
}

void FuzzOne(const QByteArray& input)
{
    // No bus: the calls come straight in, as the bus would deliver them.
    const QDBusConnection noBus(QStringLiteral("no bus"));
    FuzzDatabase();
    OXPCPhoneDdeServer telephone(noBus);
    OXWinFaxDdeServer fax(noBus);
    OXPrivateDdeServer companion(noBus);
    for (const QByteArray& line : input.split('\n')) {
        const Call call = CallOf(line);
        OXDdeServer& server = call.service == "t"   ? static_cast<OXDdeServer&>(telephone)
                              : call.service == "f" ? static_cast<OXDdeServer&>(fax)
                                                    : companion;
        Place(server, call);
    }
}
