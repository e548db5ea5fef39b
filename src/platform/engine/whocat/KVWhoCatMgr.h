// The assignees and categories as the current user sees them: the shared tables and the user's own.
#pragma once

#include "engine/WhoCatDeletion.h"
#include "engine/whocat/OXWhoCatData.h"
#include "engine/whocat/WhoCatEditRecord.h"

struct EntryHeader;

enum class AssignmentText {
    Categories,
    Assignees,
    /// For the planners: without the user's own name, unless the user's options ask for it.
    PlannerAssignees,
    Recipients,
};

/// Reading costs no query. Each change is one transaction that needs no reservation by the caller; it gives
/// AccessDenied without the right, and Reserved while someone else holds what it must change.
class KVWhoCatMgr {
public:
    explicit KVWhoCatMgr(OXDatabase& database);

    /// Takes in what other users have changed.
    Result Refresh();

    const OXWhoCatData& Table(WhoCatKind kind) const;
    QString GetName(const OXWhoCatItem& item) const { return Table(item.kind).GetName(item.slot); }
    QString GetDescription(const OXWhoCatItem& item) const { return Table(item.kind).GetDescription(item.slot); }
    /// Also true of a user group.
    bool IsUser(const OXWhoCatItem& item) const { return Table(item.kind).IsUser(item.slot); }
    std::optional<OXWhoCatItem> FindItem(WhoCatKind kind, const QString& name) const;
    /// Looks among the personal items before the shared ones, and among names before groups.
    std::optional<OXWhoCatItem> FindItem(WhoCatFamily family, const QString& name) const;

    /// Everything that an entry can be given. A single-user database has only personal items.
    WhoCatBitSet InUse(WhoCatFamily family) const;
    /// The items of a set that exist: groups, then names, each in the order of their names.
    std::vector<OXWhoCatItem> ItemsOf(WhoCatFamily family, const WhoCatBitSet& set) const;
    /// The members of the groups in a set, and the groups of the names in a set.
    WhoCatBitSet MembersOf(WhoCatFamily family, const WhoCatBitSet& groups) const;
    WhoCatBitSet GroupsOf(WhoCatFamily family, const WhoCatBitSet& names) const;
    /// A name's groups or a group's members, and what they may be: users go with user groups, resources with theirs.
    WhoCatBitSet GetMembership(const OXWhoCatItem& item) const;
    WhoCatBitSet MembershipChoices(WhoCatKind kind, bool isUser) const;

    /// The names, with commas between them, or "None". Another user's personal items are left out.
    QString FormatAssignment(const EntryHeader& entry, AssignmentText text) const;

    bool MayAddModify(WhoCatKind kind) const;
    /// In a single-user database the item becomes personal. Gives NameExists, TableFull, and InvalidArgument for a
    /// blank name or a category named "None".
    Fallible<OXWhoCatItem> AddItem(WhoCatEditRecord record);
    /// For imports: the item of that name anywhere in the family, or else a new one of the record's kind.
    Fallible<OXWhoCatItem> FindOrAddItem(const WhoCatEditRecord& record);
    /// A record of the item as it is, to be changed and given to ModifyItem.
    WhoCatEditRecord ReadItem(const OXWhoCatItem& item) const;
    /// The supervisor and the guest keep their names. Only a manager changes shared assignee groups.
    Result ModifyItem(const OXWhoCatItem& item, const WhoCatEditRecord& record);
    Result SetMembers(const OXWhoCatItem& item, const WhoCatBitSet& membership);

    int CountEntries(const OXWhoCatItem& item) const;
    Fallible<DeletionObstacles> CheckItemDeletable(const OXWhoCatItem& item) const;
    /// For an item without obstacles that is no user. The others need OXDatabase::DeleteWhoCatItem or DeleteUser.
    Result DeleteItem(const OXWhoCatItem& item);
    /// Keeps other users from changing the family's shared tables, while this one is asked about a deletion.
    Fallible<HeldLock> LockWhoCatTables(WhoCatFamily family) const;

    /// What the user's new entries are given.
    WhoCatBitSet GetDefaultAssignment(WhoCatFamily family) const;
    /// Also adds the items to the default search. An empty set of assignees changes nothing.
    Result SetDefaultAssignment(WhoCatFamily family, const WhoCatBitSet& set);
    /// A default search that is not restricted takes in every item, present and future, and entries without any.
    bool IsSearchRestricted(WhoCatFamily family) const;
    WhoCatBitSet GetDefaultSearch(WhoCatFamily family) const;
    /// The default assignment is always searched, whether the set holds it or not.
    Result SetDefaultSearch(WhoCatFamily family, const WhoCatBitSet& set);

private:
    OXDatabase& m_database;
    mutable std::map<WhoCatKind, OXWhoCatData> m_tables;
};
