// Stands for the desktop's programs of some kinds of address: it keeps what the program asks the desktop to open.
#pragma once

#include <QObject>
#include <QUrl>

class RecordingUrlHandler : public QObject {
    Q_OBJECT

public:
    /// Takes the addresses of these schemes until it is destroyed.
    explicit RecordingUrlHandler(QStringList schemes);
    ~RecordingUrlHandler() override;

    QList<QUrl> opened;

public slots:
    void Open(const QUrl& address) { opened << address; }

private:
    QStringList m_schemes;
};
