/*
 * Builds lists of users and groups from the system's account database. ReadUsers walks the
 * accounts and notes each user's primary group, and ReadGroups uses those notes to find members,
 * so the users must be read first. Sorting comes last.
 */
#include "drivers/NameService.h"

#include <grp.h>
#include <map>
#include <pwd.h>
#include <unistd.h>

namespace {

constexpr uid_t FirstPersonalAccount = 1000;
constexpr uid_t NobodyAccount = 65534;

/// The primary group of each user, by the user's name.
using PrimaryGroups = std::map<QString, gid_t>;

QList<NetworkName> ReadUsers(PrimaryGroups& primaryGroups)
{
    QList<NetworkName> users;
    setpwent();
    // getpwent may reuse its storage on the next call, so the fields are copied into strings at
    // once.
    while (const passwd* account = getpwent()) {
        if (account->pw_uid < FirstPersonalAccount || account->pw_uid == NobodyAccount)
            continue;
        const QString name = QString::fromLocal8Bit(account->pw_name);
        // An account may come from the local file and again from a directory server.
        if (primaryGroups.emplace(name, account->pw_gid).second)
            users.append({name, QString::fromLocal8Bit(account->pw_gecos).section(',', 0, 0)});
    }
    endpwent();
    return users;
}

// The group database need not list those who have the group as their primary one, so both sources
// are joined. With ann listed and ben in it by primary group, the result is ann and ben. Listed
// names that ReadUsers left out are dropped.
QStringList MembersOf(const group& entry, const PrimaryGroups& primaryGroups)
{
    QStringList listed;
    for (char** member = entry.gr_mem; *member; ++member)
        listed.append(QString::fromLocal8Bit(*member));

    QStringList members;
    for (const auto& [user, primaryGroup] : primaryGroups) {
        if (primaryGroup == entry.gr_gid || listed.contains(user))
            members.append(user);
    }
    return members;
}

QList<NetworkName> ReadGroups(const PrimaryGroups& primaryGroups)
{
    QList<NetworkName> groups;
    setgrent();
    while (const group* entry = getgrent()) {
        const QString name = QString::fromLocal8Bit(entry->gr_name);
        const QStringList members = MembersOf(*entry, primaryGroups);
        // A group "ann" whose one member is ann is left out; with ben in it too, it stays.
        if (!members.isEmpty() && members != QStringList{name})
            groups.append({.name = name, .members = members});
    }
    endgrent();
    return groups;
}

QList<NetworkName> Sorted(QList<NetworkName> names)
{
    std::sort(names.begin(), names.end(), [](const NetworkName& left, const NetworkName& right) {
        return left.name.compare(right.name, Qt::CaseInsensitive) < 0;
    });
    return names;
}

} // namespace

QString NameOfNameService()
{
    return "System Accounts";
}

QString NetworkUserName()
{
    // The effective user counts, and a user id without an account gives an empty name.
    const passwd* account = getpwuid(geteuid());
    return account ? QString::fromLocal8Bit(account->pw_name).left(NetworkUserNameLength) : QString();
}

NetworkNames ReadNetworkNames()
{
    PrimaryGroups primaryGroups;
    const QList<NetworkName> users = ReadUsers(primaryGroups);
    return {Sorted(users), Sorted(ReadGroups(primaryGroups))};
}
