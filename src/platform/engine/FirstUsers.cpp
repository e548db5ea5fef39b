/*
 * Writes the first rows of a new database's user table, and the personal records behind them,
 * through the caller's transaction. StoreFirstUsers fills a working copy of the user table, then
 * branches on the kind of database, and the two helpers store what belongs to one user. Nothing is
 * committed here, so a failure on the way leaves it to the caller to abandon the transaction.
 */
#include "engine/FirstUsers.h"

#include "engine/OXDatabase.h"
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

Result StorePassword(OXDatabase& database, Transaction& transaction, int user, const QString& password)
{
    // A blank password counts as success and stores no record for the user.
    if (PasswordHash::IsBlank(password))
        return Result::Ok;
    UserRecord record(database, user);
    // A record that was never stored stands for the user; this one is stored before anyone reads it.
    record.SetOwnAssignee(OXWhoCatItem::OfUser(user));
    KV_TRY(record.ChangePassword({}, password));
    record.Store(transaction);
    return Result::Ok;
}

} // namespace

bool MakesOwnUser(const QString& userName)
{
    // Trimmed for the test only: " GUEST " gives false, as do blanks alone.
    const QString name = userName.trimmed();
    return !name.isEmpty() && name.compare(text::Supervisor, Qt::CaseInsensitive) != 0 &&
           name.compare(text::Guest, Qt::CaseInsensitive) != 0;
}

Fallible<int> StoreFirstUsers(OXDatabase& database, Transaction& transaction, DatabaseKind kind,
                              const QString& userName, const FirstPasswords& passwords)
{
    OXWhoCatData users(database, SharedAssigneeNames, SupervisorUser);
    users.Put(SupervisorUser, {text::Supervisor, {}, true, {}});
    users.Put(GuestUser, {text::Guest, {}, true, {}});

    const bool hasOwnName = MakesOwnUser(userName) && !users.FindSlot(userName);
    int manager = SupervisorUser;
    if (kind == DatabaseKind::SingleUser) {
        StoreOwnAssignee(database, transaction, hasOwnName ? userName : "Myself");
        users.Store(transaction);
        return manager;
    }
    if (hasOwnName) {
        // Both built-in users are already in the working copy, so the free slot is neither of
        // theirs.
        manager = *users.FreeSlot();
        users.Put(manager, {userName, {}, true, {}});
        KV_TRY(StorePassword(database, transaction, manager, passwords.creator));
    }
    KV_TRY(StorePassword(database, transaction, SupervisorUser, passwords.supervisor));
    // Reached only once the passwords are accepted; a refused one returns before the user table is
    // stored.
    users.Store(transaction);
    return manager;
}
