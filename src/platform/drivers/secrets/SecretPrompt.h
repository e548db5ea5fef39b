// One question that the secret store puts to the user, such as the password that unlocks it.
#pragma once

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QEventLoop>

class SecretPrompt : public QObject {
    Q_OBJECT

public:
    SecretPrompt(QDBusConnection bus, QDBusObjectPath path);

    /// Waits for the user's answer. False when the user dismissed the question, or the store went away.
    bool Run();

private slots:
    void OnCompleted(bool dismissed, const QDBusVariant& result);
    void OnStoreGone();

private:
    QDBusConnection m_bus;
    QDBusObjectPath m_path;
    QEventLoop m_loop;
    bool m_dismissed = true;
};
