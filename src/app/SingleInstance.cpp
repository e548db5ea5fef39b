#include "app/SingleInstance.h"

#include "os/Paths.h"

#include <QFile>

namespace {

constexpr int TimeoutMs = 2000;
constexpr int MaxRequestLength = 256;

} // namespace

SingleInstance::SingleInstance()
    : m_lock(Paths::RuntimeDirectory() + "/kelvane.lock")
    , m_server(MaxRequestLength)
{
    // A lock goes stale only with the death of its process, however old it is.
    m_lock.setStaleLockTime(0);
    connect(&m_server, &LocalServer::LineReceived, this, [this](const QByteArray& line) {
        // Queued, because a request may run a dialog that outlasts the connection.
        const auto announce = [this, request = line.trimmed()] { emit Requested(request); };
        QMetaObject::invokeMethod(this, announce, Qt::QueuedConnection);
    });
}

QString SingleInstance::SocketPath()
{
    return Paths::RuntimeDirectory() + "/kelvane.sock";
}

bool SingleInstance::Send(const QByteArray& request)
{
    return SendToLocalSocket(SocketPath(), request + '\n', TimeoutMs);
}

bool SingleInstance::Claim()
{
    if (!m_lock.tryLock() && m_lock.error() == QLockFile::LockFailedError)
        return false;
    // Whatever socket is left there, its organizer has ended: it held the lock.
    QFile::remove(SocketPath());
    if (!m_server.Listen(SocketPath()))
        qWarning("Other programs cannot reach the organizer: %s", qPrintable(m_server.ErrorString()));
    return true;
}
