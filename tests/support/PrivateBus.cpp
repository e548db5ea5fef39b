/*
 * Starts a dbus-daemon, takes its address from the first line it prints, and opens named
 * connections to it, which are closed before the daemon is killed.
 */
#include "support/PrivateBus.h"

#include <gtest/gtest.h>

PrivateBus::PrivateBus()
{
    // The address goes to descriptor 1, where m_daemon can read it, and without forking the daemon
    // stays the process that the destructor kills.
    m_daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
    if (!m_daemon.waitForReadyRead(5000)) {
        ADD_FAILURE() << "no dbus-daemon";
        return;
    }
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
}

PrivateBus::~PrivateBus()
{
    for (const QString& name : m_connections)
        QDBusConnection::disconnectFromBus(name);
    m_daemon.kill();
    m_daemon.waitForFinished();
}

QDBusConnection PrivateBus::Connect(const QString& name)
{
    m_connections << name;
    return QDBusConnection::connectToBus(m_address, name);
}
