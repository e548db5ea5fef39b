/*
 * Removes an assignee, category or user together with the references to it in user records,
 * entries, groups and rights. Both deletions open their transaction before FindObstacles refreshes
 * the tables, so that the checks and the writes see the same state. Erase then does the work for
 * both, and a step that fails returns before Commit.
 */
#include "engine/WhoCatDeletion.h"

#include "engine/DatabaseSettings.h"
#include "engine/EntryMembers.h"
#include "engine/OXDatabase.h"
#include "engine/WhoCatEdit.h"
#include "engine/locks/KVLogonRegistry.h"
#include "engine/query/MemberCriteria.h"
#include "engine/query/SearchCache.h"
#include "engine/whocat/KVWhoCatMgr.h"
#include "engine/whocat/OXUsers.h"

namespace {

// Reduces a set of obstacles to one result, the gravest first: NoRight with HasEntries (1 + 8)
// gives AccessDenied, HasEntries alone gives InvalidArgument, and an empty set gives Ok.
Result RefusalFor(DeletionObstacles obstacles)
{
    if (obstacles & (DeletionObstacle::NoRight | DeletionObstacle::Protected))
        return Result::AccessDenied;
    if (obstacles & DeletionObstacle::NotInUse)
        return Result::NotFound;
    return obstacles ? Result::InvalidArgument : Result::Ok;
}

} // namespace

WhoCatDeletion::WhoCatDeletion(OXDatabase& database, const OXWhoCatItem& item)
    : m_database(database)
    , m_whoCat(database.WhoCat())
    , m_item(item)
{
}

// Missing rights and an unused slot are each reported alone, since the later checks make no sense
// then. The Status of the result tells a failed read from an obstacle.
Fallible<DeletionObstacles> WhoCatDeletion::FindObstacles() const
{
    KV_TRY(m_database.WhoCat().Refresh());
    if (!MayDelete())
        return DeletionObstacles(DeletionObstacle::NoRight);
    if (!m_whoCat.Table(m_item.kind).Has(m_item.slot))
        return DeletionObstacles(DeletionObstacle::NotInUse);
    // For a user, neither default assignments nor entries are looked at, so an empty set does not
    // mean that the user is unused.
    if (IsUser())
        return DeletionObstacles().setFlag(DeletionObstacle::Protected, IsProtected());

    DeletionObstacles obstacles;
    for (int user : AffectedUsers()) {
        UserRecord record(m_database, user);
        KV_TRY(record.Load());
        if (m_item.IsIn(record.Defaults(m_item.kind.family).assignment))
            obstacles |= DeletionObstacle::InDefaultAssignment;
    }
    return obstacles.setFlag(DeletionObstacle::HasEntries, m_whoCat.CountEntries(m_item) > 0);
}

Result WhoCatDeletion::DeleteUnused()
{
    Transaction transaction(m_database.Sql());
    const Fallible<DeletionObstacles> obstacles = FindObstacles();
    KV_TRY(obstacles ? RefusalFor(*obstacles) : obstacles.Status());
    // FindObstacles does not count a user's entries, so a user must go through DeleteWithTransfer
    // even when no obstacle was found.
    if (IsUser())
        return Result::InvalidArgument;
    KV_TRY(CheckNotReserved(m_database, m_item.kind));
    KV_TRY(Erase(transaction, std::nullopt));
    return transaction.Commit();
}

Result WhoCatDeletion::DeleteWithTransfer(const std::optional<OXWhoCatItem>& heir)
{
    // Asked for before the transaction but judged only after the obstacles, so that a caller
    // without the right gets AccessDenied and not DatabaseInUse.
    const ExclusiveAccess alone = m_database.Logons().AcquireExclusive();
    Transaction transaction(m_database.Sql());
    const Fallible<DeletionObstacles> obstacles = FindObstacles();
    const DeletionObstacles settledHere = DeletionObstacle::InDefaultAssignment | DeletionObstacle::HasEntries;
    // Erase settles default assignments and entries itself, so these two do not count here: 4 + 8
    // is masked to 0 and passes, while Protected stays and refuses.
    KV_TRY(obstacles ? RefusalFor(*obstacles & ~settledHere) : obstacles.Status());
    if (!alone)
        return Result::DatabaseInUse;
    if (heir && !m_whoCat.Table(heir->kind).Has(heir->slot))
        return Result::NotFound;
    // Without an heir the references are dropped instead of passed on. Personal items are refused
    // either way.
    if (m_item.kind.IsPersonal() || (heir && !CanInherit(*heir)))
        return Result::InvalidArgument;
    KV_TRY(Erase(transaction, heir));
    return transaction.Commit();
}

bool WhoCatDeletion::IsUser() const
{
    return !m_item.kind.IsGroup() && m_whoCat.IsUser(m_item);
}

bool WhoCatDeletion::MayDelete() const
{
    return m_item.kind.IsSharedAssignee() ? m_database.Users().MayManageUsers() : m_whoCat.MayAddModify(m_item.kind);
}

bool WhoCatDeletion::IsProtected() const
{
    // The set holds user slots, so it is only meaningful for an item that IsUser has accepted.
    const std::set users = {SupervisorUser, GuestUser, m_database.Settings().GetManager(),
                            m_database.Users().TrueUser()};
    return users.contains(m_item.slot);
}

bool WhoCatDeletion::CanInherit(const OXWhoCatItem& heir) const
{
    // The heir must be another shared item of the same family. A user can only be followed by a
    // user, while any other item may also pass to a group.
    if (heir == m_item || heir.kind.family != m_item.kind.family || heir.kind.IsPersonal())
        return false;
    return !IsUser() || (!heir.kind.IsGroup() && m_whoCat.IsUser(heir));
}

std::vector<int> WhoCatDeletion::AffectedUsers() const
{
    // A personal item concerns the current user's record alone; a shared one may be named in
    // anybody's.
    return m_item.kind.IsPersonal() ? std::vector{m_database.CurrentUser()} : m_database.Users().AllUsers().Users();
}

Result WhoCatDeletion::Erase(Transaction& transaction, const std::optional<OXWhoCatItem>& heir)
{
    // An empty set as replacement takes the item out and puts nothing in its place.
    const WhoCatBitSet replacement = heir ? heir->AsSet() : WhoCatBitSet();
    for (int user : AffectedUsers())
        KV_TRY(EraseFromUser(transaction, user, replacement));
    if (IsUser())
        KV_TRY(EraseAccount(transaction, heir ? std::optional(heir->slot) : std::nullopt));
    else
        ReplaceInEntries(m_database, transaction, {m_item.kind.IsCategory(), m_item.AsSet()}, replacement);

    // The remembered search lies outside the transaction, so it changes only after the commit. The
    // item is captured by value, so the callback does not depend on this object.
    transaction.AfterCommit([&searches = m_database.Searches(), item = m_item] {
        SearchCriteria last = searches.LastSearch();
        ForgetItem(last, item);
        searches.SetLastSearch(last);
    });
    return EraseFromTables(transaction);
}

Result WhoCatDeletion::EraseFromTables(Transaction& transaction)
{
    OXWhoCatData table(m_database, m_item.kind, m_database.CurrentUser());
    KV_TRY(table.Load());
    table.Erase(m_item.slot);
    table.Store(transaction);
    // A group's members are part of its own row and went with it. Any other item is listed in the
    // rows of the partner table's groups, and must leave them too, or the next item in this slot
    // would be a member at once.
    if (m_item.kind.IsGroup())
        return Result::Ok;

    OXWhoCatData groups(m_database, m_item.kind.Partner(), m_database.CurrentUser());
    KV_TRY(groups.Load());
    groups.SetGroupsOf(m_item, {});
    groups.Store(transaction);
    return Result::Ok;
}

Result WhoCatDeletion::EraseFromUser(Transaction& transaction, int user, const WhoCatBitSet& replacement)
{
    UserRecord record(m_database, user);
    KV_TRY(record.Load());
    // A record that does not name the item is neither reserved nor written, so a working copy of
    // it elsewhere is no hindrance.
    if (!record.Mentions(m_item))
        return Result::Ok;
    // A working copy that is open elsewhere would bring the item back when it is written.
    KV_TRY(record.Reserve());
    record.Replace(m_item, replacement);
    record.Store(transaction);
    return Result::Ok;
}

Result WhoCatDeletion::EraseAccount(Transaction& transaction, std::optional<int> heir)
{
    const int leaving = m_item.slot;
    RemoveUserFromEntries(m_database, transaction, leaving, heir);

    for (int user : AffectedUsers()) {
        OXScheduleRights schedulers(m_database, user);
        KV_TRY(schedulers.Load());
        // Only restricted lists are written. Clearing the slot keeps its next user from taking
        // over the leaving user's place in them.
        if (schedulers.IsRestricted()) {
            schedulers.Set(leaving, false);
            schedulers.Store(transaction);
        }
    }

    KVWhoCatRights rights(m_database);
    KV_TRY(rights.Load());
    // The heir gains this right only if the leaving user had it, so it must be read before the
    // next step clears it.
    if (heir && rights.CanAddModifyShared(leaving))
        rights.SetCanAddModifyShared(*heir, true);
    rights.SetCanAddModifyShared(leaving, false);
    rights.Store(transaction);

    // Records that the user owned are deleted, not handed to the heir.
    transaction.Execute("DELETE FROM stored_records WHERE owner = ?", leaving);
    return Result::Ok;
}
