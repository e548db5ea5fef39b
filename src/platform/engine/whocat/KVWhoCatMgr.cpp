/*
 * Answers questions about the eight tables from copies that Table makes on first use and passes
 * through Tables().Current at each access. Bit sets carry the items between methods: InUse,
 * MembersOf and GroupsOf gather them, and ItemsOf turns a set into sorted items that exist.
 * Changes go through other objects: WhoCatEdit adds and modifies, WhoCatDeletion deletes, and a
 * locked UserRecord takes the user's defaults. FindOrAddItem and SetMembers refresh first, so that
 * they start from what other users have stored.
 */
#include "engine/whocat/KVWhoCatMgr.h"

#include "engine/EntryMembers.h"
#include "engine/OXDatabase.h"
#include "engine/WhoCatDeletion.h"
#include "engine/WhoCatEdit.h"
#include "engine/record/UserAccess.h"
#include "engine/tables/StoredTables.h"
#include "engine/whocat/OXUsers.h"

KVWhoCatMgr::KVWhoCatMgr(OXDatabase& database)
    : m_database(database)
{
}

Result KVWhoCatMgr::Refresh()
{
    return m_database.Tables().Refresh();
}

const OXWhoCatData& KVWhoCatMgr::Table(WhoCatKind kind) const
{
    // try_emplace makes the table on the first request and finds it again later. A std::map never
    // moves its elements, so a reference to one table stays valid while others are added, which
    // callers that hold one across further lookups rely on.
    OXWhoCatData& table = m_tables.try_emplace(kind, m_database, kind, m_database.CurrentUser()).first->second;
    return m_database.Tables().Current(table);
}

std::optional<OXWhoCatItem> KVWhoCatMgr::FindItem(WhoCatKind kind, const QString& name) const
{
    const std::optional<int> slot = Table(kind).FindSlot(name);
    return slot ? std::optional(OXWhoCatItem{kind, *slot}) : std::nullopt;
}

std::optional<OXWhoCatItem> KVWhoCatMgr::FindItem(WhoCatFamily family, const QString& name) const
{
    for (WhoCatPart part : AllWhoCatParts) {
        const std::optional<OXWhoCatItem> item = FindItem({family, part}, name);
        // InUse has no shared items in a single-user database, so a match in a shared table is
        // passed over there and the search goes on.
        if (item && item->IsIn(InUse(family)))
            return item;
    }
    return std::nullopt;
}

WhoCatBitSet KVWhoCatMgr::InUse(WhoCatFamily family) const
{
    WhoCatBitSet set;
    for (WhoCatPart part : AllWhoCatParts)
        set |= Table({family, part}).InUse();
    return m_database.IsNetwork() ? set : set.Personal();
}

std::vector<OXWhoCatItem> KVWhoCatMgr::ItemsOf(WhoCatFamily family, const WhoCatBitSet& set) const
{
    std::vector<OXWhoCatItem> items;
    for (WhoCatPart part : AllWhoCatParts) {
        for (int slot : set.Slots(part)) {
            if (Table({family, part}).Has(slot))
                items.push_back({{family, part}, slot});
        }
    }
    // Groups come first, then names without regard to case. Where a shared and a personal item
    // have the same name, the shared one leads, since false sorts before true: shared "Ann" stands
    // before personal "ann".
    std::ranges::stable_sort(items, [this](const OXWhoCatItem& a, const OXWhoCatItem& b) {
        if (a.kind.IsGroup() != b.kind.IsGroup())
            return a.kind.IsGroup();
        const int order = GetName(a).compare(GetName(b), Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a.kind.IsPersonal() < b.kind.IsPersonal();
    });
    return items;
}

WhoCatBitSet KVWhoCatMgr::MembersOf(WhoCatFamily family, const WhoCatBitSet& groups) const
{
    WhoCatBitSet members;
    for (WhoCatPart part : {WhoCatPart::PersonalGroups, WhoCatPart::SharedGroups}) {
        for (int slot : groups.Slots(part))
            members |= Table({family, part}).GetRow(slot).members;
    }
    return members;
}

WhoCatBitSet KVWhoCatMgr::GroupsOf(WhoCatFamily family, const WhoCatBitSet& names) const
{
    WhoCatBitSet groups;
    for (WhoCatPart part : {WhoCatPart::PersonalGroups, WhoCatPart::SharedGroups}) {
        const OXWhoCatData& table = Table({family, part});
        // A group belongs to the result as soon as one of its members is among the names; it need
        // not hold them all.
        for (const OXWhoCatItem& group : table.Items())
            groups.Set(part, group.slot, table.GetRow(group.slot).members.Intersects(names));
    }
    return groups;
}

WhoCatBitSet KVWhoCatMgr::GetMembership(const OXWhoCatItem& item) const
{
    const WhoCatFamily family = item.kind.family;
    return item.kind.IsGroup() ? MembersOf(family, item.AsSet()) : GroupsOf(family, item.AsSet());
}

WhoCatBitSet KVWhoCatMgr::MembershipChoices(WhoCatKind kind, bool isUser) const
{
    const OXWhoCatData& partners = Table(kind.Partner());
    // isUser counts only for shared assignees. For the other tables the flag is ignored, and the
    // choices are the partner items that are not users.
    return isUser && kind.IsSharedAssignee() ? partners.UserBits() : partners.InUse().Without(partners.UserBits());
}

QString KVWhoCatMgr::FormatAssignment(const EntryHeader& entry, AssignmentText text) const
{
    const bool categories = text == AssignmentText::Categories;
    WhoCatBitSet set = categories ? entry.categories : entry.assignees;
    if (text == AssignmentText::Recipients)
        set = entry.recipients;
    if (text == AssignmentText::PlannerAssignees && !m_database.Users().Options().displayOwnName)
        set = set.Without(m_database.Users().Record().OwnAssignee());
    // Personal bits are slots in the owner's own tables. Looked up in the current user's tables,
    // slot 3 would give the name of some unrelated item, so only the shared bits are kept.
    if (entry.rights.owner != m_database.CurrentUser())
        set = set.Shared();

    QStringList names;
    for (const OXWhoCatItem& item : ItemsOf(categories ? WhoCatFamily::Categories : WhoCatFamily::Assignees, set))
        names.append(GetName(item));
    return names.isEmpty() ? "None" : names.join(", ");
}

bool KVWhoCatMgr::MayAddModify(WhoCatKind kind) const
{
    if (kind.IsPersonal())
        return m_database.IsOpen() && m_database.Access().CanAdd();
    // The rights are loaded anew for each question, and if that fails the answer is no.
    KVWhoCatRights rights(m_database);
    return m_database.IsOpen() && rights.Load() == Result::Ok && rights.CanAddModifyShared(m_database.CurrentUser());
}

Fallible<OXWhoCatItem> KVWhoCatMgr::AddItem(WhoCatEditRecord record)
{
    // The kind must be settled before isUser is looked at: in a single-user database a shared
    // assignee becomes a personal one here, and the next step then clears its isUser, as only
    // shared assignees can be users.
    if (!m_database.IsNetwork())
        record.kind = WhoCatKind::Of(record.kind.family, true, record.kind.IsGroup());
    record.isUser = record.isUser && record.kind.IsSharedAssignee();
    return WhoCatEdit(m_database, record).Add();
}

Fallible<OXWhoCatItem> KVWhoCatMgr::FindOrAddItem(const WhoCatEditRecord& record)
{
    // Without this, an item that another user has just added would be missed, and the import would
    // try to add it a second time.
    KV_TRY(Refresh());
    if (const std::optional<OXWhoCatItem> item = FindItem(record.kind.family, record.name))
        return *item;
    return AddItem(record);
}

WhoCatEditRecord KVWhoCatMgr::ReadItem(const OXWhoCatItem& item) const
{
    return {.kind = item.kind, .name = GetName(item), .description = GetDescription(item), .isUser = IsUser(item)};
}

Result KVWhoCatMgr::ModifyItem(const OXWhoCatItem& item, const WhoCatEditRecord& record)
{
    return WhoCatEdit(m_database, record).Modify(item);
}

Result KVWhoCatMgr::SetMembers(const OXWhoCatItem& item, const WhoCatBitSet& membership)
{
    KV_TRY(Refresh());
    // The edit takes a whole record, so the name, description and user flag are read back as they
    // are and only the membership differs.
    WhoCatEditRecord record = ReadItem(item);
    record.membership = membership;
    return ModifyItem(item, record);
}

int KVWhoCatMgr::CountEntries(const OXWhoCatItem& item) const
{
    return CountEntriesWith(m_database, {item.kind.IsCategory(), item.AsSet()});
}

Fallible<DeletionObstacles> KVWhoCatMgr::CheckItemDeletable(const OXWhoCatItem& item) const
{
    return WhoCatDeletion(m_database, item).FindObstacles();
}

Result KVWhoCatMgr::DeleteItem(const OXWhoCatItem& item)
{
    return WhoCatDeletion(m_database, item).DeleteUnused();
}

Fallible<HeldLock> KVWhoCatMgr::LockWhoCatTables(WhoCatFamily family) const
{
    HeldLock lock;
    const Result result = m_database.Locks().Acquire(LockKind::WhoCat, static_cast<qint32>(family), lock);
    // A lock held elsewhere comes back as EntryInUse, but what is held here is a table, so callers
    // get Reserved.
    KV_TRY(result == Result::EntryInUse ? Result::Reserved : result);
    return lock;
}

WhoCatBitSet KVWhoCatMgr::GetDefaultAssignment(WhoCatFamily family) const
{
    return m_database.Users().Record().Defaults(family).assignment;
}

Result KVWhoCatMgr::SetDefaultAssignment(WhoCatFamily family, const WhoCatBitSet& set)
{
    UserRecord user(m_database);
    KV_TRY(user.Lock());
    // Items no longer in use fall away before the test for emptiness, so a set of nothing but
    // deleted assignees also leaves the old default in place. An empty set of categories is
    // stored.
    const WhoCatBitSet assignment = set & InUse(family);
    if (assignment.IsEmpty() && family == WhoCatFamily::Assignees)
        return Result::Ok;

    WhoCatDefaults defaults = user.Defaults(family);
    defaults.assignment = assignment;
    // No value means an unrestricted search, which needs no additions. Giving it one here would
    // restrict it.
    if (defaults.search)
        *defaults.search |= assignment;
    user.SetDefaults(family, defaults);
    return user.WriteChanges();
}

bool KVWhoCatMgr::IsSearchRestricted(WhoCatFamily family) const
{
    return m_database.Users().Record().Defaults(family).search.has_value();
}

WhoCatBitSet KVWhoCatMgr::GetDefaultSearch(WhoCatFamily family) const
{
    return IsSearchRestricted(family) ? *m_database.Users().Record().Defaults(family).search : InUse(family);
}

Result KVWhoCatMgr::SetDefaultSearch(WhoCatFamily family, const WhoCatBitSet& set)
{
    UserRecord user(m_database);
    KV_TRY(user.Lock());
    WhoCatDefaults defaults = user.Defaults(family);
    // The default assignment is joined in before the cut to what is in use, so a deleted item does
    // not return through it.
    defaults.search = (set | defaults.assignment) & InUse(family);
    // A search for everything is stored as no restriction. With items 0 to 2 in use, a stored set
    // of 0, 1 and 2 would leave out an item 3 added later.
    if (defaults.search == InUse(family))
        defaults.search.reset();
    user.SetDefaults(family, defaults);
    return user.WriteChanges();
}
