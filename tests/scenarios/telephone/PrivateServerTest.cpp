/*
 * Plays a companion program that talks to this program's private server over D-Bus, asking for the
 * open database and user and reporting changed entries. Client and server share one process, so
 * Call sends from a second thread while the calling thread serves the request. A conversation
 * number from Connect heads the later calls, or the topic's name stands in for it.
 */
#include "comm/dde/OXPrivateDdeServer.h"
#include "dde/DdeBus.h"
#include "engine/OXDatabase.h"
#include "engine/whocat/OXUsers.h"
#include "support/PrivateBus.h"
#include "support/app/ListTest.h"

#include <QDBusMessage>
#include <QtEndian>

#include <future>

namespace {

class PrivateServer : public ListTest {
protected:
    /// A companion program's call, served by this program's event loop meanwhile.
    QDBusMessage Call(const QString& method, const QVariantList& arguments)
    {
        QDBusMessage call = QDBusMessage::createMethodCall(dde::BusName(OXPrivateDdeServer::ServiceName),
                                                           dde::ObjectPath, dde::Interface, method);
        call.setArguments(arguments);
        // The call blocks until the reply is there, and the server answers on the event loop run
        // below. Calling from that same thread would leave nobody to answer.
        auto reply = std::async(std::launch::async, [&] { return companion.call(call); });
        while (reply.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return reply.get();
    }

    static QByteArray EntryIdBytes(quint32 id, int size = 4)
    {
        // Little-endian: an id of 5 gives 05 00 00 00, and size 3 cuts off the last byte.
        QByteArray bytes(4, '\0');
        qToLittleEndian(id, bytes.data());
        return bytes.left(size);
    }

    PrivateBus bus;
    OXPrivateDdeServer server{bus.Connect("organizer")};
    QDBusConnection companion = bus.Connect("companion");
};

/// Where another program may write while this one has the database open.
class PrivateServerOnSharedFile : public PrivateServer {
protected:
    // Takes the place of the inherited set-up, which is not called.
    void SetUp() override { StartShared(); }
};

} // namespace

TEST_F(PrivateServer, TellsTheOpenDatabaseAndUserAndTakesNoticeOfChangedEntries)
{
    ASSERT_TRUE(server.Register());
    EXPECT_TRUE(Call("Topics", {}).arguments().value(0).toStringList().isEmpty());

    const uint conversation = Call("Connect", {"system"}).arguments().value(0).toUInt();
    ASSERT_NE(conversation, 0U);
    const QByteArray defaults = Call("Request", {conversation, "Defaults"}).arguments().value(0).toByteArray();
    // Path and user name are parted by a bar, and the closing zero byte counts as part of the
    // data.
    EXPECT_EQ(defaults,
              (CurrentDatabase().Path() + '|' + CurrentDatabase().Users().CurrentUserName()).toLatin1() + '\0');

    const EntryId note = AddEntry(CurrentDatabase(), EntryType::Note, "Minutes");
    EXPECT_TRUE(Call("Poke", {conversation, "EntryChanged", EntryIdBytes(note)}).arguments().value(0).toBool());
    // Data too short to hold an id is refused rather than read beyond its end.
    EXPECT_EQ(Call("Poke", {conversation, "EntryChanged", EntryIdBytes(note, 3)}).errorName(), dde::RefusedError);
    EXPECT_EQ(Call("Execute", {conversation, QByteArray("[Open]")}).errorName(), dde::RefusedError);
}

TEST_F(PrivateServerOnSharedFile, AnEntryThatAnotherProgramChangedIsShownAnewInTheOpenViews)
{
    ASSERT_TRUE(server.Register());
    OpenView(ViewType::TaskList);
    TestDatabase other(CurrentDatabase().Path(), "Supervisor");
    const EntryId task = AddEntry(other, EntryType::Task, "Order paper");
    Settle();
    // Still empty, so the row that appears afterwards is due to the Poke and not to the view
    // noticing the file by itself.
    ASSERT_TRUE(Listed().empty());
    // A companion with one thing to say names the topic in place of a conversation.
    EXPECT_TRUE(Call("Poke", {"System", "EntryChanged", EntryIdBytes(task)}).arguments().value(0).toBool());
    EXPECT_THAT(Listed(), testing::ElementsAre(task));
}
