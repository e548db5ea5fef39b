// Keeps to one running organizer for each home, and takes the requests that other programs send it.
#pragma once

#include "os/LocalSocket.h"

#include <QLockFile>

/// A request is one line of text on a socket that only the same user can reach.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    static constexpr char RaiseRequest[] = "raise";

    SingleInstance();

    static QString SocketPath();
    /// Returns whether the running organizer was reached.
    static bool Send(const QByteArray& request);

    /// Returns false when another organizer runs already.
    [[nodiscard]] bool Claim();

signals:
    void Requested(const QByteArray& request);

private:
    QLockFile m_lock;
    LocalServer m_server;
};
