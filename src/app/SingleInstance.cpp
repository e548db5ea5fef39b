#include "app/SingleInstance.h"

#include "os/Paths.h"

#include <QLocalSocket>

namespace {

constexpr int TimeoutMs = 2000;
constexpr int MaxRequestLength = 256;

} // namespace

SingleInstance::SingleInstance()
    : m_lock(Paths::RuntimeDirectory() + "/kelvane.lock")
{
    // A lock goes stale only with the death of its process, however old it is.
    m_lock.setStaleLockTime(0);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::AcceptConnections);
}

QString SingleInstance::SocketPath()
{
    return Paths::RuntimeDirectory() + "/kelvane.sock";
}

bool SingleInstance::Send(const QByteArray& request)
{
    QLocalSocket socket;
    socket.connectToServer(SocketPath());
    if (!socket.waitForConnected(TimeoutMs))
        return false;
    socket.write(request + '\n');
    return socket.waitForBytesWritten(TimeoutMs);
}

bool SingleInstance::Claim()
{
    if (!m_lock.tryLock() && m_lock.error() == QLockFile::LockFailedError)
        return false;
    QLocalServer::removeServer(SocketPath());
    if (!m_server.listen(SocketPath()))
        qWarning("Other programs cannot reach the organizer: %s", qPrintable(m_server.errorString()));
    return true;
}

void SingleInstance::AcceptConnections()
{
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadRequests(*socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void SingleInstance::ReadRequests(QLocalSocket& socket)
{
    while (socket.canReadLine()) {
        // Queued, because a request may run a dialog that outlasts the connection.
        const auto announce = [this, request = socket.readLine().trimmed()] { emit Requested(request); };
        QMetaObject::invokeMethod(this, announce, Qt::QueuedConnection);
    }
    if (socket.bytesAvailable() > MaxRequestLength)
        socket.abort();
}
