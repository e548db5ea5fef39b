/*
 * Turns names read from the network into database users and then into groups. Every user passes
 * through an add dialog, and the items that result are remembered by network name so that the
 * groups can find their members. The order matters, because a group takes in just those members
 * that exist by then.
 */
#include "whocat/setup/ImportNetworkUsers.h"

#include "drivers/NameService.h"
#include "engine/OXDatabase.h"
#include "engine/whocat/KVWhoCatMgr.h"
#include "engine/whocat/OXUsers.h"
#include "os/Messages.h"
#include "shell/Shell.h"
#include "ui/WaitCursor.h"
#include "whocat/items/WhocatAddModDialog.h"

namespace {

/// The users that were added, by their names in the network, which the database may not have kept.
using AddedUsers = std::map<QString, OXWhoCatItem>;

WhoCatEditRecord RecordOf(WhoCatKind kind, const NetworkName& entry)
{
    return {.kind = kind,
            .name = entry.name.left(OXWhoCatData::MaxNameLength),
            .description = entry.description.left(OXWhoCatData::MaxDescriptionLength),
            .isUser = true};
}

bool IsBuiltInUser(const QString& name)
{
    // Network names that match the built-in users are passed over without a dialog, whatever their
    // case.
    return QStringList{text::Supervisor, text::Guest}.contains(name, Qt::CaseInsensitive);
}

/// Nothing when the import is to stop.
std::optional<AddedUsers> AddUsers(QWidget* parent, const QList<NetworkName>& users)
{
    AddedUsers added;
    for (const NetworkName& user : users) {
        if (IsBuiltInUser(user.name))
            continue;
        WhocatAddModDialog dialog(parent, "Add User", RecordOf(SharedAssigneeNames, user));
        // The key is the full network name, because the user may have been renamed in the dialog.
        // A skipped user is left out and the loop goes on; any other way out without an item stops
        // the import, and users added before it remain.
        if (const std::optional<OXWhoCatItem> item = dialog.Run())
            added[user.name] = *item;
        else if (!dialog.WasSkipped())
            return std::nullopt;
    }
    return added;
}

WhoCatBitSet FindMembers(const NetworkName& group, const AddedUsers& added)
{
    WhoCatBitSet members;
    for (const QString& name : group.members) {
        // Names are stored cut to the maximum length, so a user who was already in the database
        // can be found only by the cut name. This also covers one skipped above because the name
        // was taken. A member found neither way is left out without a message.
        const QString shortName = name.left(OXWhoCatData::MaxNameLength);
        if (added.contains(name))
            members |= added.at(name).AsSet();
        else if (const std::optional<OXWhoCatItem> user =
                     CurrentDatabase().WhoCat().FindItem(SharedAssigneeNames, shortName))
            members |= user->AsSet();
    }
    return members;
}

Result AddGroup(const NetworkName& group, const AddedUsers& added)
{
    const WaitCursor waiting;
    KVWhoCatMgr& whoCat = CurrentDatabase().WhoCat();
    KV_TRY(whoCat.Refresh());
    WhoCatEditRecord record = RecordOf(SharedAssigneeNames.Partner(), group);
    record.membership = FindMembers(group, added);
    // Members are joined, not replaced: an existing group of 1 and 2 that meets a network group of
    // 2 and 3 ends with 1, 2 and 3.
    if (const std::optional<OXWhoCatItem> existing = whoCat.FindItem(record.kind, record.name))
        return whoCat.SetMembers(*existing, whoCat.GetMembership(*existing) | *record.membership);
    return whoCat.AddItem(record).Status();
}

} // namespace

void ImportNetworkUsers(QWidget* parent, const NetworkNames& names)
{
    const std::optional<AddedUsers> added = AddUsers(parent, names.users);
    if (!added)
        return;
    for (const NetworkName& group : names.groups) {
        // The first group that fails ends the import, and the groups before it stay.
        if (!Succeeded(AddGroup(group, *added)))
            return;
    }
}
