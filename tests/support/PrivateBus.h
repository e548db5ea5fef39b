// A session bus of the test's own, so that no other program on the machine takes part.
#pragma once

#include <QDBusConnection>
#include <QProcess>

class PrivateBus {
public:
    PrivateBus();
    ~PrivateBus();

    /// Another program on the bus: each connection has a name of its own.
    QDBusConnection Connect(const QString& name);
    const QString& Address() const { return m_address; }

private:
    QProcess m_daemon;
    QString m_address;
    QStringList m_connections;
};
