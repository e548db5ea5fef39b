// The people and groups that the network knows: the system's accounts, from wherever it takes them.
#pragma once

#include <QStringList>

struct NetworkName {
    QString name;
    QString description = {};
    /// Of a group: the names of its users.
    QStringList members = {};
};

/// Each list is in the order of its names.
struct NetworkNames {
    QList<NetworkName> users;
    QList<NetworkName> groups;
};

/// What the user knows the source as.
QString NameOfNameService();

/// The name under which the network knows the user of this program, at most NetworkUserNameLength characters.
inline constexpr int NetworkUserNameLength = 40;
QString NetworkUserName();

/// Leaves out the accounts of services, the groups that hold nobody, and each user's private group.
NetworkNames ReadNetworkNames();
