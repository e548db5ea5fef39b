/*
 * Runs a mail server as a child process and collects what it reports. The constructor makes a
 * self-signed certificate, starts the server with it and takes the port from its first line; a
 * failure adds a test failure and leaves the address empty.
 */
#include "scenarios/mail/LoopbackMailServer.h"

#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

LoopbackMailServer::LoopbackMailServer()
    : m_certificate(TestPath("server.pem"))
{
    const QString key = TestPath("server.key");
    QProcess openssl;
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=localhost", "-keyout", key,
                              "-out", m_certificate});
    if (!openssl.waitForFinished() || openssl.exitCode() != 0) {
        ADD_FAILURE() << "no certificate";
        return;
    }
    m_server.start(PeerProgram("smtp-server"), {m_certificate, key});
    if (!m_server.waitForReadyRead()) {
        ADD_FAILURE() << "no mail server";
        return;
    }
    // A first line of "2525" would give "localhost:2525".
    m_address = "localhost:" + m_server.readLine().trimmed();
}

LoopbackMailServer::~LoopbackMailServer()
{
    m_server.kill();
    m_server.waitForFinished();
}

QByteArray LoopbackMailServer::ReceiveMessage()
{
    // A refused login ends its conversation too, but without a message.
    const auto hasMessage = [](const QByteArray& received) {
        const qsizetype sender = received.indexOf("MAIL FROM:");
        return sender >= 0 && received.indexOf("QUIT", sender) >= 0;
    };
    QByteArray received;
    // Output may arrive in pieces, so it is gathered until a message is complete. If the wait
    // fails, whatever has arrived is returned, perhaps without a message.
    while (!hasMessage(received) && m_server.waitForReadyRead())
        received += m_server.readAll();
    return received;
}
