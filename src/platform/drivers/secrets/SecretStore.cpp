#include "drivers/secrets/SecretStore.h"

#include "drivers/secrets/SecretPrompt.h"
#include "drivers/secrets/SecretService.h"

#include <QDBusMessage>
#include <QDBusVariant>

using namespace secrets;

namespace {

constexpr char PlainAlgorithm[] = "plain";
constexpr char DefaultCollection[] = "default";
constexpr char TextContent[] = "text/plain";
/// Every item of the organizer carries these two attributes, by which it is found again.
constexpr char ApplicationAttribute[] = "application";
constexpr char ApplicationName[] = "org.kelvane.Organizer";
constexpr char KeyAttribute[] = "key";

Attributes AttributesOf(const QString& key)
{
    return {{ApplicationAttribute, ApplicationName}, {KeyAttribute, key}};
}

bool IsReply(const QDBusMessage& message)
{
    return message.type() == QDBusMessage::ReplyMessage;
}

template <typename Value>
Value Argument(const QDBusMessage& reply, int index)
{
    return qdbus_cast<Value>(reply.arguments().value(index));
}

bool IsObject(const QDBusObjectPath& path)
{
    return !path.path().isEmpty() && path.path() != NoObject;
}

} // namespace

SecretStore::SecretStore(QDBusConnection bus)
    : m_bus(std::move(bus))
{
    RegisterTypes();
}

SecretStore::~SecretStore()
{
    if (m_state == State::Open)
        m_bus.call(QDBusMessage::createMethodCall(ServiceName, m_session.path(), SessionInterface, "Close"),
                   QDBus::NoBlock);
}

bool SecretStore::IsAvailable()
{
    if (m_state == State::Unknown)
        m_state = OpenSession() ? State::Open : State::Missing;
    return m_state == State::Open;
}

std::optional<QString> SecretStore::Read(const QString& key)
{
    const QList<QDBusObjectPath> items = FindItems(key);
    if (items.isEmpty())
        return std::nullopt;
    const QDBusMessage reply = Call(items.first().path(), ItemInterface, "GetSecret", {QVariant::fromValue(m_session)});
    if (!IsReply(reply))
        return std::nullopt;
    return QString::fromUtf8(Argument<Secret>(reply, 0).value);
}

bool SecretStore::Write(const QString& key, const QString& label, const QString& password)
{
    if (!IsAvailable())
        return false;
    const QDBusMessage alias = Call(ServicePath, ServiceInterface, "ReadAlias", {QString(DefaultCollection)});
    const auto collection = Argument<QDBusObjectPath>(alias, 0);
    if (!IsReply(alias) || !IsObject(collection) || !Unlock({collection}))
        return false;

    const QVariantMap properties{{LabelProperty, label}, {AttributesProperty, QVariant::fromValue(AttributesOf(key))}};
    const Secret secret{m_session, {}, password.toUtf8(), TextContent};
    const bool replace = true;
    const QDBusMessage created =
        Call(collection.path(), CollectionInterface, "CreateItem", {properties, QVariant::fromValue(secret), replace});
    if (!IsReply(created))
        return false;
    const auto prompt = Argument<QDBusObjectPath>(created, 1);
    return IsObject(Argument<QDBusObjectPath>(created, 0)) || (IsObject(prompt) && Prompt(prompt));
}

QDBusMessage SecretStore::Call(const QString& path, const QString& interface, const QString& method,
                               const QVariantList& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(ServiceName, path, interface, method);
    call.setArguments(arguments);
    return m_bus.call(call);
}

bool SecretStore::OpenSession()
{
    if (!m_bus.isConnected())
        return false;
    // The bus is the user's own, so the password needs no encryption of its own on the way.
    const QDBusMessage reply = Call(ServicePath, ServiceInterface, "OpenSession",
                                    {QString(PlainAlgorithm), QVariant::fromValue(QDBusVariant(QString()))});
    m_session = Argument<QDBusObjectPath>(reply, 1);
    return IsReply(reply) && IsObject(m_session);
}

QList<QDBusObjectPath> SecretStore::FindItems(const QString& key)
{
    if (!IsAvailable())
        return {};
    const QDBusMessage found =
        Call(ServicePath, ServiceInterface, "SearchItems", {QVariant::fromValue(AttributesOf(key))});
    if (!IsReply(found))
        return {};
    const auto locked = Argument<QList<QDBusObjectPath>>(found, 1);
    if (!locked.isEmpty() && !Unlock(locked))
        return Argument<QList<QDBusObjectPath>>(found, 0);
    return Argument<QList<QDBusObjectPath>>(found, 0) + locked;
}

bool SecretStore::Unlock(const QList<QDBusObjectPath>& objects)
{
    const QDBusMessage reply = Call(ServicePath, ServiceInterface, "Unlock", {QVariant::fromValue(objects)});
    if (!IsReply(reply))
        return false;
    const auto prompt = Argument<QDBusObjectPath>(reply, 1);
    if (IsObject(prompt))
        return Prompt(prompt);
    return Argument<QList<QDBusObjectPath>>(reply, 0).size() == objects.size();
}

bool SecretStore::Prompt(const QDBusObjectPath& prompt)
{
    return SecretPrompt(m_bus, prompt).Run();
}
