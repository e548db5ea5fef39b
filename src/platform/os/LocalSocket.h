// Lines of text over a socket in the file system: how the organizer hears from the other programs of its user, and
// how it tells them. Plain sockets of the system, so that the program needs no network library to start.
#pragma once

#include <QObject>

#include <map>
#include <memory>

class QSocketNotifier;

/// Listens at a path, and hears each program that connects there send lines of text.
class LocalServer : public QObject {
    Q_OBJECT

public:
    /// A program whose line grows longer than `longestLine` bytes is cut off.
    explicit LocalServer(qsizetype longestLine);
    ~LocalServer() override;

    /// Listens at the path, which must be free. Only the same user may connect.
    bool Listen(const QString& path);
    const QString& ErrorString() const { return m_error; }

signals:
    /// A line as it arrives, without its line end. A line that its program did not end is not heard.
    void LineReceived(const QByteArray& line);

private:
    class Client;

    void Accept();
    void Read(int descriptor);
    bool Fail(const QString& what);

    qsizetype m_longestLine;
    int m_descriptor = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    /// By their sockets. The server owns them as their parent.
    std::map<int, Client*> m_clients;
    QString m_error;
};

/// Connects to the program that listens at the path, and sends it the bytes. Returns whether all of them were sent
/// within the time given.
bool SendToLocalSocket(const QString& path, const QByteArray& bytes, int timeoutMs);
