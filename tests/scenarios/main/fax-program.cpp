// A fax program that reads the organizer's phone book: fax-program ADDRESS STEP...
// It connects to topic "WinfaxPhonebook" of the organizer's fax service on the bus at ADDRESS. A step "Item=text"
// pokes the text, and writes "ok" or "refused"; a step "Item" requests the item, and writes its text with each
// terminating zero shown as '|', or "refused".
#include "dde/DdeBus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>

#include <iostream>

namespace {

QDBusMessage Call(QDBusConnection& bus, const QString& method, const QVariantList& arguments)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(dde::BusName("KVO_WinFax"), dde::ObjectPath, dde::Interface, method);
    call.setArguments(arguments);
    return bus.call(call);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc < 2)
        return 2;
    QDBusConnection bus = QDBusConnection::connectToBus(argv[1], "fax-program");
    const QDBusMessage connected = Call(bus, "Connect", {"WinfaxPhonebook"});
    if (connected.type() != QDBusMessage::ReplyMessage)
        return 1;
    const uint conversation = connected.arguments().value(0).toUInt();
    for (int at = 2; at < argc; ++at) {
        const QString step = QString::fromLocal8Bit(argv[at]);
        const qsizetype equals = step.indexOf('=');
        QDBusMessage reply;
        if (equals > 0) {
            reply = Call(bus, "Poke", {conversation, step.left(equals), step.mid(equals + 1).toLatin1() + '\0'});
            std::cout << (reply.type() == QDBusMessage::ReplyMessage ? "ok" : "refused") << std::endl;
            continue;
        }
        reply = Call(bus, "Request", {conversation, step});
        if (reply.type() != QDBusMessage::ReplyMessage) {
            std::cout << "refused" << std::endl;
            continue;
        }
        QByteArray data = reply.arguments().value(0).toByteArray();
        std::cout << data.replace('\0', '|').toStdString() << std::endl;
    }
    Call(bus, "Disconnect", {conversation});
    return 0;
}
