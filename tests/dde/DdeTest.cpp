/*
 * Exercises the DDE server and client over a private D-Bus, with a small notebook server as the
 * subject. The calls block, while the server answers from the event loop of the test's own thread,
 * so the fixture sends them from a second thread through WhileServing. A call names either a
 * conversation number, got from Connect, or a topic, and the server passes it to a
 * NotebookConversation or to the base class's conversation. Tests read the reply, its error name
 * and the server's list of commands.
 */
#include "dde/DdeBus.h"
#include "dde/OXDdeClient.h"
#include "dde/OXDdeServer.h"
#include "support/PrivateBus.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QElapsedTimer>

#include <future>

namespace {

/// Runs `work` beside the event loop, which serves the calls that it makes, and gives its result.
template <typename Work>
auto WhileServing(Work work)
{
    // The async policy matters: a deferred task would never become ready and the loop below would
    // not end. The zero wait only polls, so this thread stays free to serve the call that the
    // other one is blocked on.
    auto result = std::async(std::launch::async, work);
    while (result.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return result.get();
}

/// Answers "Echo" with what was poked into "Store", and keeps the commands it is given.
class NotebookConversation : public OXConversation {
public:
    explicit NotebookConversation(QStringList& commands)
        : m_commands(commands)
    {
    }

    bool OnPoke(const QString& item, const QByteArray& data) override
    {
        // Only "Store" can be written. A false result reaches the caller as dde::RefusedError, as
        // the test's poke into "Echo" shows.
        if (ItemIndex(item, Items) != Store)
            return false;
        m_stored = data;
        return true;
    }

    std::optional<QByteArray> OnRequest(const QString& item) override
    {
        // Before any poke this gives an empty array, which is still an answer; only nullopt, for
        // any item but "Echo", is a refusal.
        return ItemIndex(item, Items) == Echo ? std::optional(m_stored) : std::nullopt;
    }

    bool OnExecute(const QByteArray& command) override
    {
        m_commands << QString::fromLatin1(command);
        return true;
    }

private:
    // These numbers are paired with the names in Items, and ItemIndex turns a name back into its
    // number.
    enum { Store, Echo };
    static inline const QList<Item> Items{{"Store", Store}, {"Echo", Echo}};

    QStringList& m_commands;
    QByteArray m_stored;
};

class NotebookServer : public OXDdeServer {
public:
    explicit NotebookServer(QDBusConnection bus)
        : OXDdeServer("KVTestServer", NotebookTopics, std::move(bus))
    {
    }

    /// On the session bus.
    explicit NotebookServer(const QString& service)
        : OXDdeServer(service, NotebookTopics)
    {
    }

    // Conversations on topic 0 write here by reference, so a test can read the commands after the
    // conversation that took them has ended.
    QStringList commands;

protected:
    std::unique_ptr<OXConversation> OnConnectConfirm(int topic) override
    {
        // The topic arrives as the number paired with its name in NotebookTopics: 0 for "System",
        // while 1 for "Pages" goes to the base class.
        if (topic == 0)
            return std::make_unique<NotebookConversation>(commands);
        return OXDdeServer::OnConnectConfirm(topic);
    }

private:
    static inline const QList<Topic> NotebookTopics{{"System", 0}, {"Pages", 1}};
};

class Dde : public testing::Test {
protected:
    /// The calls of another program, made while this one's event loop serves them.
    QDBusMessage Call(const QString& method, const QVariantList& arguments, const QString& service = "KVTestServer")
    {
        QDBusMessage call =
            QDBusMessage::createMethodCall(dde::BusName(service), dde::ObjectPath, dde::Interface, method);
        call.setArguments(arguments);
        // Capturing by reference is sound because WhileServing returns only after the call has
        // finished.
        return WhileServing([&] { return partner.call(call); });
    }

    // Gives 0 when the connection is refused, so tests take 0 to mean that there is no
    // conversation.
    uint ConnectTo(const QString& topic)
    {
        const QDBusMessage reply = Call("Connect", {topic});
        return reply.type() == QDBusMessage::ReplyMessage ? reply.arguments().value(0).toUInt() : 0;
    }

    // The bus must be declared first: the members below connect to it as they are initialised, and
    // are destroyed before it.
    PrivateBus bus;
    NotebookServer server{bus.Connect("organizer")};
    QDBusConnection partner = bus.Connect("partner");
};

TEST_F(Dde, AConversationPokesRequestsAndExecutesOnItsTopic)
{
    ASSERT_TRUE(server.Register());
    EXPECT_EQ(Call("Topics", {}).arguments().value(0).toStringList(), QStringList({"System", "Pages"}));

    // Lower case here, and in "store" below, checks that topics and items are found whatever their
    // case.
    const uint conversation = ConnectTo("system");
    ASSERT_NE(conversation, 0U);
    EXPECT_TRUE(Call("Poke", {conversation, "store", QByteArray("C:\\files|Ann")}).arguments().value(0).toBool());
    EXPECT_EQ(Call("Request", {conversation, "Echo"}).arguments().value(0).toByteArray(), "C:\\files|Ann");
    EXPECT_EQ(Call("Request", {conversation, "Unknown"}).errorName(), dde::RefusedError);
    EXPECT_EQ(Call("Poke", {conversation, "Echo", QByteArray("x")}).errorName(), dde::RefusedError);
    EXPECT_TRUE(Call("Execute", {conversation, QByteArray("[Dial(5550100)]")}).arguments().value(0).toBool());
    EXPECT_EQ(server.commands, QStringList({"[Dial(5550100)]"}));

    // The base conversation of another topic refuses everything.
    EXPECT_EQ(Call("Execute", {ConnectTo("Pages"), QByteArray("x")}).errorName(), dde::RefusedError);
    EXPECT_EQ(Call("Connect", {"Unknown"}).errorName(), dde::RefusedError);

    // The number stays in the caller's hands after this, but the server must no longer accept it.
    Call("Disconnect", {conversation});
    EXPECT_EQ(Call("Request", {conversation, "Echo"}).errorName(), dde::RefusedError);
}

TEST_F(Dde, AnotherProgramCannotSpeakInAConversationThatItDidNotOpen)
{
    ASSERT_TRUE(server.Register());
    const uint conversation = ConnectTo("System");
    QDBusConnection stranger = bus.Connect("stranger");
    // Built by hand because Call sends through partner, the connection that opened the
    // conversation. The number is valid, so only the sender can be the reason for the refusal.
    QDBusMessage call =
        QDBusMessage::createMethodCall(dde::BusName("KVTestServer"), dde::ObjectPath, dde::Interface, "Execute");
    call.setArguments({conversation, QByteArray("x")});
    EXPECT_EQ(WhileServing([&] { return stranger.call(call); }).errorName(), dde::RefusedError);
    EXPECT_TRUE(server.commands.isEmpty());
}

TEST_F(Dde, AProgramWithOneThingToSayNamesTheTopicInPlaceOfAConversation)
{
    ASSERT_TRUE(server.Register());
    // The first argument is a string where a conversation has a uint, and that difference selects
    // this way of calling.
    EXPECT_TRUE(Call("Execute", {"SYSTEM", QByteArray("[Dial(5550100)]")}).arguments().value(0).toBool());
    EXPECT_EQ(server.commands, QStringList({"[Dial(5550100)]"}));
    // Each call is a conversation of its own, so nothing poked is kept for the next.
    EXPECT_TRUE(Call("Poke", {"System", "Store", QByteArray("Ann")}).arguments().value(0).toBool());
    EXPECT_EQ(Call("Request", {"System", "Echo"}).arguments().value(0).toByteArray(), "");
    EXPECT_EQ(Call("Request", {"System", "Unknown"}).errorName(), dde::RefusedError);
    EXPECT_EQ(Call("Poke", {"Pages", "Store", QByteArray("x")}).errorName(), dde::RefusedError);
    EXPECT_EQ(Call("Execute", {"Unknown", QByteArray("x")}).errorName(), dde::RefusedError);
}

TEST_F(Dde, SeveralServicesOfOneProgramAreServedOnTheSessionBus)
{
    // Must come before the two servers are made, since they go to the session bus; this turns it
    // into the private bus, where partner can reach them.
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.Address().toUtf8());
    NotebookServer first("KVFirstServer");
    NotebookServer second("KVSecondServer");
    ASSERT_TRUE(first.Register());
    ASSERT_TRUE(second.Register());
    // Both calls use the same object path and interface, so the service name alone must decide
    // which server gets the command.
    EXPECT_TRUE(Call("Execute", {"System", QByteArray("one")}, "KVFirstServer").arguments().value(0).toBool());
    EXPECT_TRUE(Call("Execute", {"System", QByteArray("two")}, "KVSecondServer").arguments().value(0).toBool());
    EXPECT_EQ(first.commands, QStringList({"one"}));
    EXPECT_EQ(second.commands, QStringList({"two"}));
}

TEST_F(Dde, ATakenNameOrAMissingBusLeavesTheServerOut)
{
    ASSERT_TRUE(server.Register());
    // Has a connection of its own but asks for the same service name, which the first server
    // already holds.
    NotebookServer second(bus.Connect("second"));
    EXPECT_FALSE(second.Register());
    // No connection of this name was ever opened, so there is no bus to register on.
    NotebookServer nowhere(QDBusConnection("not connected"));
    EXPECT_FALSE(nowhere.Register());
}

TEST_F(Dde, TheClientExecutesAndSaysWhenNobodyIsThere)
{
    ASSERT_TRUE(server.Register());
    OXDdeClient client(partner);
    EXPECT_TRUE(WhileServing([&] { return client.Execute("KVTestServer", "System", "[Hangup]"); }));
    EXPECT_EQ(server.commands, QStringList({"[Hangup]"}));

    QElapsedTimer waited;
    waited.start();
    // Needs no WhileServing, as no server in this process has to answer. The time limit checks
    // that a missing service is reported at once, not after a call's timeout.
    EXPECT_FALSE(client.Execute("KVNobody", "System", "[Hangup]"));
    EXPECT_LT(waited.elapsed(), 1000);
}

} // namespace
