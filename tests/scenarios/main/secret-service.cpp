// A keeper of passwords on a bus: secret-service ADDRESS [locked]. It speaks the Secret Service interface with plain
// sessions, holds its items in memory, and prints "ready", then "stored ATTRIBUTES: PASSWORD" for each item that it
// stores and "prompted" for each question that it puts to the user.
// Locked, it holds everything locked until a prompt, which the user confirms, unlocks it.
#include "drivers/secrets/SecretService.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>

#include <iostream>

using namespace secrets;

namespace {

const QString CollectionPath = QString(ServicePath) + "/collection/login";
const QString SessionPath = QString(ServicePath) + "/session/1";
const QString PromptPath = QString(ServicePath) + "/prompt/1";
// Built from CollectionPath, so it has to stay below it: these constants are initialized in the
// order they are written. The first item becomes CollectionPath + "/1".
const QString ItemPrefix = CollectionPath + '/';
constexpr char NotSupported[] = "org.freedesktop.DBus.Error.NotSupported";
constexpr char IsLocked[] = "org.freedesktop.Secret.Error.IsLocked";
constexpr char NoSession[] = "org.freedesktop.Secret.Error.NoSession";

struct Item {
    Attributes attributes;
    QByteArray secret;
};

// Gives "key=value" pairs joined by semicolons, such as "a=1;b=2".
QString Describe(const Attributes& attributes)
{
    QStringList pairs;
    for (auto pair = attributes.begin(); pair != attributes.end(); ++pair)
        pairs << pair.key() + '=' + pair.value();
    return pairs.join(';');
}

void Print(const QString& line)
{
    // std::endl flushes, so a program reading through a pipe sees the line at once.
    std::cout << line.toStdString() << std::endl;
}

// A missing argument gives a default value instead of a failure, because value() returns an
// invalid variant for an index out of range.
template <typename Value>
Value Argument(const QDBusMessage& message, int index)
{
    return qdbus_cast<Value>(message.arguments().value(index));
}

// Answers for the service, its collection, session, prompt and items through one handler that
// sorts calls by path. While locked, a client finds items listed as locked, calls Unlock, is given
// a prompt, calls Prompt and waits for Completed; after that, items can be read and stored until
// the program ends.
class SecretService : public QDBusVirtualObject {
public:
    SecretService(QDBusConnection bus, bool locked)
        : m_bus(std::move(bus))
        , m_locked(locked)
    {
    }

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection&) override
    {
        // The signature is part of the comparison, so a call with other argument types matches no
        // branch and the handlers can read their arguments unchecked. Returning false leaves the
        // error reply to QtDBus.
        const QString call = message.interface() + '.' + message.member() + '(' + message.signature() + ')';
        const QString path = message.path();
        if (path == ServicePath && call == QString(ServiceInterface) + ".OpenSession(sv)")
            OpenSession(message);
        else if (path == ServicePath && call == QString(ServiceInterface) + ".SearchItems(a{ss})")
            SearchItems(message);
        else if (path == ServicePath && call == QString(ServiceInterface) + ".Unlock(ao)")
            Unlock(message);
        else if (path == ServicePath && call == QString(ServiceInterface) + ".ReadAlias(s)")
            Reply(message, {QVariant::fromValue(QDBusObjectPath(
                               Argument<QString>(message, 0) == "default" ? CollectionPath : NoObject))});
        else if (path == CollectionPath && call == QString(CollectionInterface) + ".CreateItem(a{sv}(oayays)b)")
            CreateItem(message);
        else if (m_items.contains(path) && call == QString(ItemInterface) + ".GetSecret(o)")
            GetSecret(message);
        else if (path == SessionPath && call == QString(SessionInterface) + ".Close()")
            Reply(message, {});
        else if (path == PromptPath && call == QString(PromptInterface) + ".Prompt(s)")
            Prompt(message);
        else
            return false;
        return true;
    }

private:
    void Reply(const QDBusMessage& message, const QVariantList& arguments)
    {
        m_bus.send(message.createReply(arguments));
    }

    // The error's name serves as its text too.
    void Fail(const QDBusMessage& message, const QString& error) { m_bus.send(message.createErrorReply(error, error)); }

    void OpenSession(const QDBusMessage& message)
    {
        if (Argument<QString>(message, 0) != "plain")
            return Fail(message, NotSupported);
        // A plain session has nothing to negotiate, so its output is an empty string, wrapped as
        // the variant that the interface asks for.
        Reply(message,
              {QVariant::fromValue(QDBusVariant(QString())), QVariant::fromValue(QDBusObjectPath(SessionPath))});
    }

    void SearchItems(const QDBusMessage& message)
    {
        const auto wanted = Argument<Attributes>(message, 0);
        QList<QDBusObjectPath> found;
        for (auto item = m_items.begin(); item != m_items.end(); ++item) {
            if (Matches(item->attributes, wanted))
                found << QDBusObjectPath(item.key());
        }
        const QList<QDBusObjectPath> none;
        // The reply holds the unlocked items first and the locked ones second. The lock covers the
        // whole service, so one of the two lists is empty.
        Reply(message, {QVariant::fromValue(m_locked ? none : found), QVariant::fromValue(m_locked ? found : none)});
    }

    // Asks for a subset: {a=1} matches an item with {a=1, b=2}, and an empty request matches all
    // items. A key the item lacks counts as an empty value.
    static bool Matches(const Attributes& attributes, const Attributes& wanted)
    {
        for (auto pair = wanted.begin(); pair != wanted.end(); ++pair) {
            if (attributes.value(pair.key()) != pair.value())
                return false;
        }
        return true;
    }

    void Unlock(const QDBusMessage& message)
    {
        const auto objects = Argument<QList<QDBusObjectPath>>(message, 0);
        if (m_locked) {
            // Kept for the Completed signal, which reports these paths as unlocked. Another Unlock
            // before the prompt replaces them.
            m_unlocking = objects;
            Reply(message,
                  {QVariant::fromValue(QList<QDBusObjectPath>()), QVariant::fromValue(QDBusObjectPath(PromptPath))});
        } else {
            // NoObject in place of a prompt tells the client that nothing is left to confirm.
            Reply(message, {QVariant::fromValue(objects), QVariant::fromValue(QDBusObjectPath(NoObject))});
        }
    }

    void Prompt(const QDBusMessage& message)
    {
        Print("prompted");
        // The reply goes out before the signal, so the client's call has returned when the result
        // arrives.
        Reply(message, {});
        // Unlocks everything, not just the objects that were asked for.
        m_locked = false;
        QDBusMessage completed = QDBusMessage::createSignal(PromptPath, PromptInterface, "Completed");
        const bool dismissed = false;
        // The list is wrapped twice: QDBusVariant makes it travel as a variant, and the outer
        // QVariant makes it fit the argument list.
        completed.setArguments({dismissed, QVariant::fromValue(QDBusVariant(QVariant::fromValue(m_unlocking)))});
        m_bus.send(completed);
    }

    void CreateItem(const QDBusMessage& message)
    {
        if (m_locked)
            return Fail(message, IsLocked);
        const auto properties = Argument<QVariantMap>(message, 0);
        const auto secret = Argument<Secret>(message, 1);
        if (secret.session.path() != SessionPath)
            return Fail(message, NoSession);
        // The map nested inside a variant arrives still marshalled, so it needs a cast of its own.
        const auto attributes = qdbus_cast<Attributes>(properties.value(AttributesProperty));
        // The number is used up even when an item is replaced: storing A, A again and then B gives
        // the paths 1, 1 and 3.
        QString path = ItemPrefix + QString::number(++m_lastItem);
        for (auto item = m_items.begin(); item != m_items.end(); ++item) {
            // Replacing needs the caller's flag and exactly equal attributes, unlike the subset
            // that a search accepts.
            if (Argument<bool>(message, 2) && item->attributes == attributes)
                path = item.key();
        }
        m_items[path] = {attributes, secret.value};
        Print("stored " + Describe(attributes) + ": " + QString::fromUtf8(secret.value));
        Reply(message, {QVariant::fromValue(QDBusObjectPath(path)), QVariant::fromValue(QDBusObjectPath(NoObject))});
    }

    void GetSecret(const QDBusMessage& message)
    {
        if (m_locked)
            return Fail(message, IsLocked);
        if (Argument<QDBusObjectPath>(message, 0).path() != SessionPath)
            return Fail(message, NoSession);
        // The lookup cannot add an item, because handleMessage has already checked that this path
        // exists.
        const Secret secret{QDBusObjectPath(SessionPath), {}, m_items[message.path()].secret, "text/plain"};
        Reply(message, {QVariant::fromValue(secret)});
    }

    QDBusConnection m_bus;
    bool m_locked;
    QList<QDBusObjectPath> m_unlocking;
    QMap<QString, Item> m_items;
    int m_lastItem = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2 && argc != 3)
        return 2;
    // Has to come before the first message, since QtDBus cannot convert the interface's own
    // structures until they are registered.
    RegisterTypes();
    QDBusConnection bus = QDBusConnection::connectToBus(argv[1], "secret-service");
    SecretService service(bus, argc == 3 && QByteArray(argv[2]) == "locked");
    // The object is registered before the name, so a client that sees the name finds it answering.
    // SubPath brings the calls for items, session and prompt to the same object.
    if (!bus.registerVirtualObject(ServicePath, &service, QDBusConnection::SubPath) ||
        !bus.registerService(ServiceName))
        return 1;
    Print("ready");
    return application.exec();
}
