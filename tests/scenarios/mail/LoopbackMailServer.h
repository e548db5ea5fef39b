// The mail server of these tests: a program of its own on loopback, with a certificate made for the test.
#pragma once

#include <QProcess>

class LoopbackMailServer {
public:
    /// Fails the test when the server does not start.
    LoopbackMailServer();
    ~LoopbackMailServer();

    /// What [Mail] "Server" and "CaFile" of the profile file name.
    const QString& Address() const { return m_address; }
    const QString& Certificate() const { return m_certificate; }

    /// Everything that the server was told up to the end of the conversation that carried the next message.
    QByteArray ReceiveMessage();

private:
    QString m_certificate;
    QString m_address;
    QProcess m_server;
};
