// A mail server on loopback: smtp-server CERTIFICATE KEY. Prints its port, then everything that it is told over TLS.
// It accepts the login ann with the password secret.
#include <QCoreApplication>
#include <QFile>
#include <QSslSocket>
#include <QTcpServer>

#include <cstdio>

namespace {

// Blocks until a full line is there. When the peer closes or the wait times out it returns what is
// left, and an empty result ends Converse.
QByteArray ReadLine(QSslSocket& socket)
{
    while (!socket.canReadLine() && socket.waitForReadyRead()) {
    }
    return socket.readLine();
}

void Print(const QByteArray& text)
{
    std::fputs(text.constData(), stdout);
    std::fflush(stdout);
}

void Reply(QSslSocket& socket, const QByteArray& text)
{
    socket.write(text + "\r\n");
    socket.flush();
}

void Converse(QSslSocket& socket)
{
    Reply(socket, "220 ready");
    for (QByteArray line; !(line = ReadLine(socket)).isEmpty();) {
        if (line.startsWith("EHLO")) {
            // AUTH is offered once the connection is encrypted, so a client has to go through
            // STARTTLS first.
            Reply(socket, socket.isEncrypted() ? "250-hello\r\n250 AUTH PLAIN" : "250-hello\r\n250 STARTTLS");
        } else if (line.startsWith("STARTTLS")) {
            // This reply must leave unencrypted, before the handshake begins.
            Reply(socket, "220 go on");
            socket.startServerEncryption();
            socket.waitForEncrypted();
        } else if (line.startsWith("AUTH")) {
            // The empty challenge asks for the credentials on a line of their own; decoded,
            // "\0ann\0secret" splits into "", "ann" and "secret".
            Reply(socket, "334 ");
            const bool known =
                QByteArray::fromBase64(ReadLine(socket)).split('\0') == QByteArrayList{"", "ann", "secret"};
            Reply(socket, known ? "235 welcome" : "535 refused");
        } else if (line.startsWith("DATA")) {
            Reply(socket, "354 go on");
            // A lone dot ends the message and is not printed.
            while (!(line = ReadLine(socket)).isEmpty() && line != ".\r\n")
                Print(line);
            Reply(socket, "250 taken");
        } else {
            Print(line);
            Reply(socket, line.startsWith("QUIT") ? "221 bye" : "250 fine");
        }
    }
}

// Serves a connection to its end inside incomingConnection, so others wait meanwhile and the
// socket can live on the stack.
class Server : public QTcpServer {
    void incomingConnection(qintptr descriptor) override
    {
        QSslSocket socket;
        socket.setSocketDescriptor(descriptor);
        socket.setLocalCertificate(QCoreApplication::arguments().value(1));
        socket.setPrivateKey(QCoreApplication::arguments().value(2));
        socket.setPeerVerifyMode(QSslSocket::VerifyNone);
        Converse(socket);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    Server server;
    if (!server.listen(QHostAddress::LocalHost))
        return 1;
    // The system chose the port, so the caller has to read it here.
    Print(QByteArray::number(server.serverPort()) + '\n');
    return application.exec();
}
