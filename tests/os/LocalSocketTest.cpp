/*
 * Checks the local socket through which programs send lines to a running server. Server and test
 * share one thread, so the server hears something only while the test processes events, as the
 * waiting helpers do. A signal spy collects each complete line for comparison.
 */
#include "os/LocalSocket.h"
#include "support/TestEnvironment.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr qsizetype LongestLine = 16;
constexpr int TimeoutMs = 2000;

class LocalSocket : public testing::Test {
protected:
    // Listening starts here and not in a constructor, because a fatal assertion needs a function
    // that returns nothing.
    void SetUp() override { ASSERT_TRUE(server.Listen(path)) << qPrintable(server.ErrorString()); }

    /// Waits for the lines that the server has heard so far to come to `count`.
    QList<QByteArray> Heard(qsizetype count)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return heard.size() >= count; }, TimeoutMs));
        QList<QByteArray> lines;
        for (const QList<QVariant>& signal : heard)
            lines << signal.value(0).toByteArray();
        return lines;
    }

    QString path = TestPath("test.sock");
    LocalServer server{LongestLine};
    // Declared after the server, so that it is connected once the server exists and is destroyed
    // before it.
    QSignalSpy heard{&server, &LocalServer::LineReceived};
};

TEST_F(LocalSocket, LinesFromEachProgramArriveWholeAndInTheirOrder)
{
    ASSERT_TRUE(SendToLocalSocket(path, "raise\ncommand 12", TimeoutMs));
    ASSERT_TRUE(SendToLocalSocket(path, "command 839\n\n", TimeoutMs));
    // The unended line of the first program is not heard.
    EXPECT_EQ(Heard(3), QList<QByteArray>({"raise", "command 839", ""}));
    // A fourth line could still arrive late, so the count is checked again after a short wait.
    QTest::qWait(50);
    EXPECT_EQ(heard.size(), 3);
}

TEST_F(LocalSocket, AProgramWithATooLongLineIsCutOffAndOthersAreStillHeard)
{
    // A bare socket stays open under the test's control, so that the test can see the server close
    // it.
    const int talker = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), name.size());
    ASSERT_EQ(connect(talker, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    // One byte over the limit and without a line end: the server has to act on the length alone
    // and not wait for the line to finish.
    const QByteArray tooLong(LongestLine + 1, 'x');
    ASSERT_EQ(write(talker, tooLong.constData(), tooLong.size()), tooLong.size());

    // Once cut off, its socket is closed: what it sends is lost.
    char byte = 0;
    // Without waiting, recv gives -1 while there is nothing to read, and 0 once the other end has
    // closed the connection.
    EXPECT_TRUE(QTest::qWaitFor([&] { return recv(talker, &byte, 1, MSG_DONTWAIT) == 0; }, TimeoutMs));
    EXPECT_TRUE(heard.isEmpty());
    close(talker);

    ASSERT_TRUE(SendToLocalSocket(path, "raise\n", TimeoutMs));
    EXPECT_EQ(Heard(1), QList<QByteArray>({"raise"}));
}

TEST_F(LocalSocket, OnlyItsUserReachesTheSocketAndNobodyListensAtAFreePath)
{
    // With the owner's read and write bits masked out nothing may remain, neither access for
    // others nor a right to execute.
    EXPECT_EQ(QFileInfo(path).permissions() &
                  ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
              QFile::Permissions());
    EXPECT_FALSE(SendToLocalSocket(TestPath("nobody.sock"), "raise\n", TimeoutMs));

    // A path that is taken cannot be listened at twice.
    LocalServer second(LongestLine);
    EXPECT_FALSE(second.Listen(path));
    EXPECT_FALSE(second.ErrorString().isEmpty());
}

} // namespace
