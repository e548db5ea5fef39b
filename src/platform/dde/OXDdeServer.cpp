/*
 * Serves conversations over a bus connection. Register exports the object and takes the bus name;
 * Connect then opens a conversation through OnConnectConfirm and files it by number together with
 * the caller's bus name. Poke, Request and Execute find it again by that number, or open a passing
 * one from a topic name, and share the same helpers, which turn a refusal into a bus error. A
 * conversation ends by Disconnect, by Unregister, or when its caller leaves the bus.
 */
#include "dde/OXDdeServer.h"

#include "dde/DdeBus.h"

#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>

#include <optional>

namespace {

/// The session bus's address, as the environment gives it, at which no bus could be reached.
std::optional<QByteArray>& UnreachableAddress()
{
    // Shared by the services of the program. While unset it equals no address, not even an empty
    // one, so it holds back no attempt before one has failed.
    static std::optional<QByteArray> address;
    return address;
}

/// Where the environment names no bus, every attempt to reach one starts the bus's launcher and waits for it. The
/// program's shared connection has made that attempt already.
bool LaunchedInVain(const QByteArray& address)
{
    return address.isEmpty() && !QDBusConnection::sessionBus().isConnected();
}

/// A connection of the service's own. Once the bus has proved out of reach, the other services do not try again.
QDBusConnection OwnConnection(const QString& service)
{
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (UnreachableAddress() == address || LaunchedInVain(address))
        return QDBusConnection(QString());
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, dde::BusName(service));
    if (!bus.isConnected())
        UnreachableAddress() = address;
    return bus;
}

} // namespace

// The name is copied into the delegated call, not moved, because OwnConnection reads it too and
// the order in which arguments are evaluated is not fixed.
OXDdeServer::OXDdeServer(QString service, QList<Topic> topics)
    : OXDdeServer(service, std::move(topics), OwnConnection(service))
{
    // Where no connection was attempted the name is empty, and the destructor then has nothing to
    // disconnect.
    m_ownsConnection = !m_bus.name().isEmpty();
}

OXDdeServer::OXDdeServer(QString service, QList<Topic> topics, QDBusConnection bus)
    : m_service(std::move(service))
    , m_topics(std::move(topics))
    , m_bus(std::move(bus))
    , m_partners(new QDBusServiceWatcher(this))
{
    m_partners->setConnection(m_bus);
    m_partners->setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
    connect(m_partners, &QDBusServiceWatcher::serviceUnregistered, this, &OXDdeServer::EndConversationsOf);
}

OXDdeServer::~OXDdeServer()
{
    // Comes first, because it still needs the connection to give back the name and the object.
    Unregister();
    if (m_ownsConnection)
        QDBusConnection::disconnectFromBus(m_bus.name());
}

bool OXDdeServer::Register()
{
    if (!m_bus.isConnected())
        return false;
    // The object goes up before the name is taken, so that a program that sees the name already
    // finds something there to call. If the name is not to be had, the object is taken down again.
    if (!m_bus.registerObject(dde::ObjectPath, this, QDBusConnection::ExportAllSlots))
        return false;
    const auto reply =
        m_bus.interface()->registerService(dde::BusName(m_service), QDBusConnectionInterface::DontQueueService,
                                           QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        m_bus.unregisterObject(dde::ObjectPath);
        return false;
    }
    m_registered = true;
    return true;
}

void OXDdeServer::Unregister()
{
    // Makes a second call do nothing, such as the destructor's after an explicit Unregister.
    if (!std::exchange(m_registered, false))
        return;
    m_conversations.clear();
    m_bus.unregisterService(dde::BusName(m_service));
    m_bus.unregisterObject(dde::ObjectPath);
}

QStringList OXDdeServer::Topics()
{
    QStringList names;
    if (AnswersWildConnect()) {
        for (const Topic& topic : m_topics)
            names << topic.name;
    }
    return names;
}

uint OXDdeServer::Connect(const QString& topic)
{
    std::unique_ptr<OXConversation> conversation = OpenConversation(topic);
    // Null comes from an unknown topic, which has been refused by then, or from an
    // OnConnectConfirm that declines. The numbering starts at 1, so 0 stands for no conversation.
    if (!conversation)
        return 0;
    // A direct call from within the program has no sender. The empty name is stored and later
    // compared like another, but needs no watching.
    const QString sender = calledFromDBus() ? message().service() : QString();
    const uint number = ++m_lastNumber;
    m_conversations[number] = {sender, std::move(conversation)};
    if (!sender.isEmpty())
        m_partners->addWatchedService(sender);
    return number;
}

void OXDdeServer::Disconnect(uint conversation)
{
    // The sender stays watched, since it may have further conversations open.
    if (FindConversation(conversation))
        m_conversations.erase(conversation);
}

bool OXDdeServer::Poke(uint conversation, const QString& item, const QByteArray& data)
{
    return PokeIn(FindConversation(conversation), item, data);
}

QByteArray OXDdeServer::Request(uint conversation, const QString& item)
{
    return RequestIn(FindConversation(conversation), item);
}

bool OXDdeServer::Execute(uint conversation, const QByteArray& command)
{
    return ExecuteIn(FindConversation(conversation), command);
}

bool OXDdeServer::Poke(const QString& topic, const QString& item, const QByteArray& data)
{
    // The temporary owner lives to the end of the full expression, so the conversation outlasts
    // the call that it is lent to.
    return PokeIn(OpenConversation(topic).get(), item, data);
}

QByteArray OXDdeServer::Request(const QString& topic, const QString& item)
{
    return RequestIn(OpenConversation(topic).get(), item);
}

bool OXDdeServer::Execute(const QString& topic, const QByteArray& command)
{
    return ExecuteIn(OpenConversation(topic).get(), command);
}

bool OXDdeServer::PokeIn(OXConversation* partner, const QString& item, const QByteArray& data)
{
    // An unknown number or topic has been refused already, so a null partner adds no second error.
    if (!partner)
        return false;
    const bool taken = partner->OnPoke(item, data);
    if (!taken)
        Refuse("The poke of " + item + " was refused.");
    return taken;
}

QByteArray OXDdeServer::RequestIn(OXConversation* partner, const QString& item)
{
    if (!partner)
        return {};
    const std::optional<QByteArray> data = partner->OnRequest(item);
    // Only an absent value is a refusal; an item whose data is empty is answered normally.
    if (!data)
        Refuse("No such item: " + item);
    return data.value_or(QByteArray());
}

bool OXDdeServer::ExecuteIn(OXConversation* partner, const QByteArray& command)
{
    if (!partner)
        return false;
    const bool done = partner->OnExecute(command);
    if (!done)
        Refuse("The command was refused.");
    return done;
}

std::unique_ptr<OXConversation> OXDdeServer::OnConnectConfirm(int)
{
    return std::make_unique<OXConversation>();
}

int OXDdeServer::TopicIndex(const QString& name) const
{
    for (const Topic& topic : m_topics) {
        if (name.compare(QLatin1StringView(topic.name), Qt::CaseInsensitive) == 0)
            return topic.id;
    }
    return -1;
}

OXConversation* OXDdeServer::FindConversation(uint number)
{
    const auto found = m_conversations.find(number);
    const QString sender = calledFromDBus() ? message().service() : QString();
    // Another program cannot speak in a conversation that it did not open.
    if (found == m_conversations.end() || found->second.sender != sender) {
        // A number that does not exist and one that belongs to another program get the same
        // answer, so the caller cannot tell them apart.
        Refuse("No such conversation.");
        return nullptr;
    }
    return found->second.conversation.get();
}

std::unique_ptr<OXConversation> OXDdeServer::OpenConversation(const QString& topic)
{
    const int id = TopicIndex(topic);
    if (id < 0) {
        Refuse("No such topic: " + topic);
        return nullptr;
    }
    return OnConnectConfirm(id);
}

void OXDdeServer::Refuse(const QString& why)
{
    // Once an error reply is sent, Qt drops the slot's return value, so the callers may still
    // return false or empty data. A direct call has no message to answer and sees just that value.
    if (calledFromDBus())
        sendErrorReply(dde::RefusedError, why);
}

void OXDdeServer::EndConversationsOf(const QString& sender)
{
    // One program may hold several conversations, and they all go at once. Its watch is then
    // dropped, or the watcher's list would grow with each program that ever connected.
    std::erase_if(m_conversations, [&](const auto& entry) { return entry.second.sender == sender; });
    m_partners->removeWatchedService(sender);
}
