#include "engine/FirstUsers.h"

#include "engine/whocat/OXUsers.h"
#include "engine/whocat/OXWhoCatData.h"

namespace {

void StoreOwnAssignee(OXDatabase& database, Transaction& transaction, const QString& name)
{
    const OXWhoCatItem self{{WhoCatFamily::Assignees, WhoCatPart::PersonalNames}, 0};
    OXWhoCatData assignees(database, self.kind, SupervisorUser);
    assignees.Put(self.slot, {name, {}, false, {}});
    assignees.Store(transaction);

    UserRecord record(database, SupervisorUser);
    record.SetOwnAssignee(self);
    record.Store(transaction);
}

} // namespace

int StoreFirstUsers(OXDatabase& database, Transaction& transaction, DatabaseKind kind, const QString& userName)
{
    OXWhoCatData users(database, SharedAssigneeNames, SupervisorUser);
    users.Put(SupervisorUser, {text::Supervisor, {}, true, {}});
    users.Put(GuestUser, {text::Guest, {}, true, {}});

    const bool hasOwnName = !userName.trimmed().isEmpty() && !users.FindSlot(userName);
    int manager = SupervisorUser;
    if (kind == DatabaseKind::SingleUser) {
        StoreOwnAssignee(database, transaction, hasOwnName ? userName : "Myself");
    } else if (hasOwnName) {
        manager = *users.FreeSlot();
        users.Put(manager, {userName, {}, true, {}});
    }
    users.Store(transaction);
    return manager;
}
