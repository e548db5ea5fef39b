#include "dde/OXDdeServer.h"

#include "dde/DdeBus.h"

#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>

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
    Unregister();
}

bool OXDdeServer::Register()
{
    if (!m_bus.isConnected())
        return false;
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
    const int id = TopicIndex(topic);
    if (id < 0) {
        Refuse("No such topic: " + topic);
        return 0;
    }
    const QString sender = calledFromDBus() ? message().service() : QString();
    const uint number = ++m_lastNumber;
    m_conversations[number] = {sender, OnConnectConfirm(id)};
    if (!sender.isEmpty())
        m_partners->addWatchedService(sender);
    return number;
}

void OXDdeServer::Disconnect(uint conversation)
{
    if (FindConversation(conversation))
        m_conversations.erase(conversation);
}

bool OXDdeServer::Poke(uint conversation, const QString& item, const QByteArray& data)
{
    OXConversation* partner = FindConversation(conversation);
    if (!partner)
        return false;
    if (!partner->OnPoke(item, data))
        Refuse("The poke of " + item + " was refused.");
    return true;
}

QByteArray OXDdeServer::Request(uint conversation, const QString& item)
{
    OXConversation* partner = FindConversation(conversation);
    if (!partner)
        return {};
    const std::optional<QByteArray> data = partner->OnRequest(item);
    if (!data)
        Refuse("No such item: " + item);
    return data.value_or(QByteArray());
}

bool OXDdeServer::Execute(uint conversation, const QByteArray& command)
{
    OXConversation* partner = FindConversation(conversation);
    if (!partner)
        return false;
    if (!partner->OnExecute(command))
        Refuse("The command was refused.");
    return true;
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
        Refuse("No such conversation.");
        return nullptr;
    }
    return found->second.conversation.get();
}

void OXDdeServer::Refuse(const QString& why)
{
    if (calledFromDBus())
        sendErrorReply(dde::RefusedError, why);
}

void OXDdeServer::EndConversationsOf(const QString& sender)
{
    std::erase_if(m_conversations, [&](const auto& entry) { return entry.second.sender == sender; });
    m_partners->removeWatchedService(sender);
}
