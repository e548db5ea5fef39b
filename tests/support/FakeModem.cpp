/*
 * Opens a pseudo-terminal and writes the path of its other end into the profile, where the program
 * finds it as a serial port. A socket notifier calls Read from the event loop, which cuts the
 * incoming bytes into lines, records them and sends back what `answer` returns. Nothing is
 * received while the event loop stands still, so a test has to wait through WaitForCommands.
 */
#include "support/FakeModem.h"

#include "os/ProfileFile.h"

#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QTest>

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace {
constexpr int PatienceMilliseconds = 1000;
} // namespace

FakeModem::FakeModem()
    : answer([](const QByteArray&) { return QByteArray("\r\nOK\r\n"); })
{
    m_master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0) {
        ADD_FAILURE() << "no pseudo-terminal";
        return;
    }
    termios settings{};
    tcgetattr(m_master, &settings);
    // Without raw mode the terminal would echo what Send writes, and Read would take the modem's
    // own answers for commands.
    cfmakeraw(&settings);
    tcsetattr(m_master, TCSANOW, &settings);
    static_cast<void>(ProfileFile::System().WriteString("Serial Ports", "Com1", ptsname(m_master)));

    m_notifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &FakeModem::Read);
}

FakeModem::~FakeModem()
{
    if (m_master >= 0)
        close(m_master);
}

bool FakeModem::WaitForCommands(qsizetype count)
{
    QElapsedTimer waited;
    waited.start();
    while (commands.size() < count && waited.elapsed() < PatienceMilliseconds)
        QTest::qWait(5);
    return commands.size() >= count;
}

void FakeModem::Send(const QByteArray& bytes)
{
    static_cast<void>(write(m_master, bytes.constData(), bytes.size()));
}

void FakeModem::Read()
{
    char buffer[256];
    const ssize_t count = read(m_master, buffer, sizeof buffer);
    for (ssize_t at = 0; at < count; ++at) {
        if (buffer[at] != '\r') {
            m_line += buffer[at];
            continue;
        }
        // A line may arrive in pieces: "AT" from one read stays in m_line until "Z\r" comes with
        // the next, and then "Z" is recorded.
        const QByteArray line = std::exchange(m_line, {});
        if (echo)
            Send(line + '\r');
        const QByteArray command = line.startsWith("AT") ? line.mid(2) : line;
        commands << QString::fromLatin1(command);
        Send(answer(command));
    }
}

void FakeModem::Unplug()
{
    // The notifier must go before the descriptor it watches is closed. The -1 keeps the destructor
    // from closing it again.
    delete std::exchange(m_notifier, nullptr);
    close(std::exchange(m_master, -1));
}
