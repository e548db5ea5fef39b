#include "engine/entry/EntryPeople.h"

#include "engine/OXDatabase.h"
#include "engine/entry/EntryTraits.h"

namespace {

void Grant(Sharing& sharing, WhoCatBitSet& sharedWith, const WhoCatBitSet& members)
{
    if (members.IsEmpty() || sharing == Sharing::Everyone)
        return;
    // A private entry's set is dormant, and must not come to life.
    sharedWith = sharing == Sharing::Shared ? sharedWith | members : members;
    sharing = Sharing::Shared;
}

} // namespace

WhoCatBitSet UsersAmong(OXDatabase&, const WhoCatBitSet& set)
{
    return set.Only(WhoCatPart::SharedNames);
}

bool MayScheduleAll(OXDatabase& database, const WhoCatBitSet&)
{
    return !database.IsNetwork();
}

bool MayImportFor(OXDatabase& database, int)
{
    return database.CurrentUser() == SupervisorUser;
}

QString ExternalMailName(OXDatabase&, int)
{
    return {};
}

void ApplyUserDefaults(OXDatabase&, EntryRecord&) {}

void ShareWithAssignees(OXDatabase& database, EntryRecord& record, const WhoCatBitSet& previousAssignees)
{
    if (!database.IsNetwork() || record.type == EntryType::Message)
        return;
    WhoCatBitSet added = UsersAmong(database, record.assignees.Without(previousAssignees));
    added.SetUser(record.rights.owner, false);
    Grant(record.rights.view, record.rights.viewUsers, added);
    Grant(record.rights.modify, record.rights.modifyUsers, added);
    added.SetUser(GuestUser, false);
    if (HasRecipients(record.type))
        record.recipients |= added;
}

void ShareWithRecipients(EntryRecord& record, const WhoCatBitSet& previousRecipients)
{
    if (record.type != EntryType::Message)
        Grant(record.rights.view, record.rights.viewUsers, record.recipients.Without(previousRecipients));
}
