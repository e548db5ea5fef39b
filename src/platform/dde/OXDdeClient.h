// Sends commands to other programs' services on the session bus.
#pragma once

#include <QByteArray>
#include <QDBusConnection>
#include <QString>

class OXDdeClient {
public:
    explicit OXDdeClient(QDBusConnection bus = QDBusConnection::sessionBus());

    /// Connects to the topic of the service, executes the command, and disconnects. False when the other program
    /// is not there, refuses, or does not answer in time.
    bool Execute(const QString& service, const QString& topic, const QByteArray& command);

private:
    QDBusConnection m_bus;
};
