#include "os/LocalSocket.h"

#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int Backlog = 16;
constexpr qsizetype ReadChunk = 4096;
constexpr mode_t OwnerOnly = S_IRUSR | S_IWUSR;

/// The address of a socket at the path, or nothing when the path is too long for one.
std::optional<sockaddr_un> AddressOf(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    if (name.isEmpty() || std::size_t(name.size()) >= sizeof(address.sun_path))
        return std::nullopt;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), name.size());
    return address;
}

const sockaddr* Generic(const sockaddr_un& address)
{
    return reinterpret_cast<const sockaddr*>(&address);
}

/// Bounds a blocking connect and the sends that follow.
bool SetSendTimeout(int descriptor, int timeoutMs)
{
    constexpr int MsPerSecond = 1000;
    constexpr int UsPerMs = 1000;
    const timeval timeout{timeoutMs / MsPerSecond, (timeoutMs % MsPerSecond) * UsPerMs};
    return setsockopt(descriptor, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof(timeout)) == 0;
}

bool SendAll(int descriptor, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const ssize_t sent = send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent > 0)
            bytes = bytes.sliced(sent);
        else if (sent == 0 || errno != EINTR)
            return false;
    }
    return true;
}

} // namespace

/// One program that has connected, with the part of a line that it has yet to end. Its socket stays open until the
/// object goes, so that no later program gets its number while it is still known.
class LocalServer::Client : public QObject {
public:
    Client(int descriptor, LocalServer& server)
        : QObject(&server)
        , m_descriptor(descriptor)
        , m_notifier(descriptor, QSocketNotifier::Read)
    {
        connect(&m_notifier, &QSocketNotifier::activated, &server, [&server, descriptor] { server.Read(descriptor); });
    }

    ~Client() override
    {
        m_notifier.setEnabled(false);
        close(m_descriptor);
    }

    /// Hears no more from the program; the socket closes once the event loop has left its notice.
    void Drop()
    {
        m_notifier.setEnabled(false);
        deleteLater();
    }

    QByteArray unended;

private:
    int m_descriptor;
    QSocketNotifier m_notifier;
};

LocalServer::LocalServer(qsizetype longestLine)
    : m_longestLine(longestLine)
{
}

LocalServer::~LocalServer()
{
    m_notifier.reset();
    if (m_descriptor >= 0)
        close(m_descriptor);
}

bool LocalServer::Fail(const QString& what)
{
    m_error = what + ": " + QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

bool LocalServer::Listen(const QString& path)
{
    const std::optional<sockaddr_un> address = AddressOf(path);
    if (!address) {
        m_error = "The path is too long for a socket: " + path;
        return false;
    }
    m_descriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_descriptor < 0)
        return Fail("No socket");
    if (bind(m_descriptor, Generic(*address), sizeof(*address)) != 0)
        return Fail("Cannot take " + path);
    // Nobody can connect before it listens, so nobody else gets in before the socket is the user's alone.
    if (chmod(address->sun_path, OwnerOnly) != 0 || listen(m_descriptor, Backlog) != 0)
        return Fail("Cannot listen at " + path);
    m_notifier = std::make_unique<QSocketNotifier>(m_descriptor, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &LocalServer::Accept);
    return true;
}

void LocalServer::Accept()
{
    int descriptor = -1;
    while ((descriptor = accept4(m_descriptor, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0)
        m_clients[descriptor] = new Client(descriptor, *this);
}

void LocalServer::Read(int descriptor)
{
    const auto found = m_clients.find(descriptor);
    if (found == m_clients.end())
        return;
    Client& client = *found->second;
    char chunk[ReadChunk];
    ssize_t received = 0;
    while ((received = recv(descriptor, chunk, sizeof(chunk), 0)) > 0)
        client.unended.append(chunk, received);
    const bool ended = received == 0 || (errno != EAGAIN && errno != EINTR);

    QList<QByteArray> lines = client.unended.split('\n');
    client.unended = lines.takeLast();
    if (ended || client.unended.size() > m_longestLine) {
        m_clients.erase(found);
        client.Drop();
    }
    // Last, as a listener may start anything, even an event loop of its own.
    for (const QByteArray& line : lines)
        emit LineReceived(line);
}

bool SendToLocalSocket(const QString& path, const QByteArray& bytes, int timeoutMs)
{
    const std::optional<sockaddr_un> address = AddressOf(path);
    if (!address)
        return false;
    const int descriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0)
        return false;
    int connected = -1;
    if (SetSendTimeout(descriptor, timeoutMs)) {
        do {
            connected = connect(descriptor, Generic(*address), sizeof(*address));
        } while (connected != 0 && errno == EINTR);
    }
    const bool sent = connected == 0 && SendAll(descriptor, bytes);
    close(descriptor);
    return sent;
}
