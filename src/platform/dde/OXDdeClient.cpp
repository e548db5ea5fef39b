/*
 * Runs one command in another program as three bus calls: Connect yields a conversation number,
 * Execute uses it, and Disconnect ends it.
 */
#include "dde/OXDdeClient.h"

#include "dde/DdeBus.h"

#include <QDBusMessage>

namespace {

QDBusMessage Call(const QString& service, const QString& method, const QVariantList& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(dde::BusName(service), dde::ObjectPath, dde::Interface, method);
    call.setArguments(arguments);
    return call;
}

} // namespace

OXDdeClient::OXDdeClient(QDBusConnection bus)
    : m_bus(std::move(bus))
{
}

bool OXDdeClient::Execute(const QString& service, const QString& topic, const QByteArray& command)
{
    if (!m_bus.isConnected())
        return false;
    const QDBusMessage connected =
        m_bus.call(Call(service, "Connect", {topic}), QDBus::Block, dde::TimeoutMilliseconds);
    if (connected.type() != QDBusMessage::ReplyMessage || connected.arguments().isEmpty())
        return false;
    // Passed on as the variant it arrived in, so that its D-Bus type still matches the server's
    // parameter.
    const QVariant conversation = connected.arguments().first();
    const QDBusMessage executed =
        m_bus.call(Call(service, "Execute", {conversation, command}), QDBus::Block, dde::TimeoutMilliseconds);
    // Sent without waiting for a reply, and also after a failed Execute, so that the server does
    // not keep the conversation.
    m_bus.send(Call(service, "Disconnect", {conversation}));
    return executed.type() == QDBusMessage::ReplyMessage && executed.arguments().value(0).toBool();
}
