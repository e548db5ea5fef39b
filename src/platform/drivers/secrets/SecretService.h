// The names and the value type of the Secret Service interface on the session bus.
#pragma once

#include <QDBusArgument>
#include <QDBusObjectPath>

namespace secrets {

inline constexpr char ServiceName[] = "org.freedesktop.secrets";
inline constexpr char ServicePath[] = "/org/freedesktop/secrets";
inline constexpr char ServiceInterface[] = "org.freedesktop.Secret.Service";
inline constexpr char CollectionInterface[] = "org.freedesktop.Secret.Collection";
inline constexpr char ItemInterface[] = "org.freedesktop.Secret.Item";
inline constexpr char SessionInterface[] = "org.freedesktop.Secret.Session";
inline constexpr char PromptInterface[] = "org.freedesktop.Secret.Prompt";
inline constexpr char LabelProperty[] = "org.freedesktop.Secret.Item.Label";
inline constexpr char AttributesProperty[] = "org.freedesktop.Secret.Item.Attributes";
/// The path that stands for no object, such as no prompt.
inline constexpr char NoObject[] = "/";

/// A password as the store hands it over: within a session, which here passes it unencrypted on the user's own bus.
struct Secret {
    QDBusObjectPath session;
    QByteArray parameters;
    QByteArray value;
    QString contentType;
};

using Attributes = QMap<QString, QString>;

/// Makes the types known to the bus; may be called more than once.
void RegisterTypes();

} // namespace secrets

QDBusArgument& operator<<(QDBusArgument& argument, const secrets::Secret& secret);
const QDBusArgument& operator>>(const QDBusArgument& argument, secrets::Secret& secret);

Q_DECLARE_METATYPE(secrets::Secret)
