/*
 * Answers questions about the users an entry names, and widens its rights as people are added to
 * it. Sets may hold groups as well as users, and UsersAmong expands them where single users are
 * needed. ShareWithAssignees can add recipients, so it has to run before Deliver reads them.
 */
#include "engine/entry/EntryPeople.h"

#include "engine/OXDatabase.h"
#include "engine/tables/KVAddressCustomization.h"
#include "engine/whocat/KVWhoCatMgr.h"
#include "engine/whocat/OXUsers.h"

namespace {

void Grant(Sharing& sharing, WhoCatBitSet& sharedWith, const WhoCatBitSet& members)
{
    if (members.IsEmpty() || sharing == Sharing::Everyone)
        return;
    // A private entry's set is dormant, and must not come to life.
    sharedWith = sharing == Sharing::Shared ? sharedWith | members : members;
    // Set last, because the line above goes by the old value. A private entry with a dormant {2}
    // that is granted to {5} ends up shared with {5} alone.
    sharing = Sharing::Shared;
}

bool NotifiesAssignees(const UserOptions& options, EntryType type)
{
    return (type == EntryType::Schedule && options.notifyOfSchedule) ||
           (type == EntryType::Task && options.notifyOfTasks);
}

} // namespace

WhoCatBitSet UsersAmong(OXDatabase& database, const WhoCatBitSet& set)
{
    // The intersection removes the groups themselves once their members are in: {2, group 40} with
    // members 3 and 5 gives {2, 3, 5}.
    return (set | database.WhoCat().MembersOf(WhoCatFamily::Assignees, set)) & database.Users().AllUsers();
}

bool MayScheduleAll(OXDatabase& database, const WhoCatBitSet& assignees)
{
    // An empty set gives true, as there is nobody to refuse.
    return std::ranges::all_of(UsersAmong(database, assignees).Users(),
                               [&](int user) { return database.Users().CanSchedule(user); });
}

bool MayImportFor(OXDatabase& database, int owner)
{
    return database.Users().MayManageUsers() && database.Users().IsUser(owner);
}

QString ExternalMailName(OXDatabase& database, int user)
{
    return database.Users().GetMailName(user);
}

void ApplyUserDefaults(OXDatabase& database, EntryRecord& record)
{
    record.categories = database.WhoCat().GetDefaultAssignment(WhoCatFamily::Categories);
    record.assignees = database.WhoCat().GetDefaultAssignment(WhoCatFamily::Assignees);
    if (record.type == EntryType::Address)
        database.AddressFormats().ApplyDefaults(record.address);
    if (record.type == EntryType::Message)
        return;

    const DefaultRights rights = database.Users().Record().GetDefaultRights();
    // Rights to modify for everyone include viewing, so both tests apply in that case.
    if (rights != DefaultRights::Private)
        record.rights.view = Sharing::Everyone;
    if (rights == DefaultRights::ModifiableByEveryone)
        record.rights.modify = Sharing::Everyone;
}

void ShareWithAssignees(OXDatabase& database, EntryRecord& record, const WhoCatBitSet& previousAssignees)
{
    if (!database.IsNetwork() || record.type == EntryType::Message)
        return;
    // Only new assignees count, so rights since taken from an earlier one are not given back at
    // the next write.
    WhoCatBitSet added = UsersAmong(database, record.assignees.Without(previousAssignees));
    added.SetUser(record.rights.owner, false);
    Grant(record.rights.view, record.rights.viewUsers, added);
    Grant(record.rights.modify, record.rights.modifyUsers, added);
    // The guest is removed only after the grants, and so can receive rights but no notification.
    added.SetUser(GuestUser, false);
    if (NotifiesAssignees(database.Users().Options(), record.type))
        record.recipients |= added;
}

void ShareWithRecipients(EntryRecord& record, const WhoCatBitSet& previousRecipients)
{
    if (record.type != EntryType::Message)
        Grant(record.rights.view, record.rights.viewUsers, record.recipients.Without(previousRecipients));
}
