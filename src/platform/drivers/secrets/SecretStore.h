// The desktop's keeper of passwords, which the session bus reaches through the Secret Service interface.
#pragma once

#include <QDBusConnection>
#include <QDBusObjectPath>

#include <optional>

/// Each password is filed under a key of the organizer's own. The store may ask the user to unlock it.
class SecretStore {
public:
    explicit SecretStore(QDBusConnection bus = QDBusConnection::sessionBus());
    ~SecretStore();
    Q_DISABLE_COPY_MOVE(SecretStore)

    /// Whether a store answers. It is asked once; a store that did not answer is not asked again.
    bool IsAvailable();

    /// Nothing when no store answers or it holds nothing under the key.
    std::optional<QString> Read(const QString& key);
    /// Replaces what the store holds under the key. False when the password could not be stored.
    bool Write(const QString& key, const QString& label, const QString& password);

private:
    QDBusMessage Call(const QString& path, const QString& interface, const QString& method,
                      const QVariantList& arguments = {});
    bool OpenSession();
    QList<QDBusObjectPath> FindItems(const QString& key);
    /// Unlocks what is locked, asking the user where the store needs that. False when something stays locked.
    bool Unlock(const QList<QDBusObjectPath>& objects);
    /// Shows the store's own question and waits for the user's answer. False when the user dismissed it.
    bool Prompt(const QDBusObjectPath& prompt);

    QDBusConnection m_bus;
    enum class State { Unknown, Open, Missing } m_state = State::Unknown;
    QDBusObjectPath m_session;
};
