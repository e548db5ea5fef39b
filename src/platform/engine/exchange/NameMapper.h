// Turns the users, assignees, categories and other numbered names of another database's entries into this one's.
#pragma once

#include "engine/exchange/NameDirectory.h"

class NameTable;
struct EntryRecord;

/// Names match whatever their case. One that is missing is added where the current user may add it, as a personal
/// item if need be; users are never added. Map inside a transaction, which then reports a failure to store a name.
class NameMapper {
public:
    NameMapper(OXDatabase& target, NameDirectory source);

    const NameDirectory& Source() const { return m_source; }

    /// The entries of a single-user database belong to whoever brings them in.
    std::optional<int> FindUser(int sourceUser) const;
    /// Lets a user of the target stand for one whom it does not know.
    void Substitute(int sourceUser, int targetUser) { m_substitutes[sourceUser] = targetUser; }

    /// Pass the target's version of the entry if it has one: the record then keeps that one's owner, and the personal
    /// members that the source could not see.
    void Map(EntryRecord& record, const EntryRecord* stored = nullptr);
    /// Also adds the assignees and categories that no entry has.
    void AddAllNames();

    /// The names for which there was no room.
    const QStringList& LostNames() const { return m_lostNames; }

private:
    using Row = OXWhoCatData::Row;

    int MapOwner(int sourceUser) const;
    WhoCatBitSet MapUsers(const WhoCatBitSet& set) const;
    WhoCatBitSet MapMembers(WhoCatFamily family, const WhoCatBitSet& set, int owner);
    WhoCatBitSet MapItem(const OXWhoCatItem& item, const Row& row, int owner);
    std::optional<OXWhoCatItem> FindItem(WhoCatKind kind, const QString& name, int owner) const;
    std::optional<OXWhoCatItem> AddItem(WhoCatKind kind, const Row& row, int owner);
    std::optional<OXWhoCatItem> AddPersonalItem(WhoCatKind kind, const Row& row, int owner) const;
    void MapNumbers(EntryRecord& record);
    int MapTableName(const NameTable& table, const QStringList& sourceNames, int number);
    void NoteLoss(const QString& name);

    OXDatabase& m_target;
    NameDirectory m_source;
    std::map<int, int> m_substitutes;
    /// By the source's item and the user whose personal tables count.
    std::map<std::pair<OXWhoCatItem, int>, WhoCatBitSet> m_mapped;
    QStringList m_lostNames;
};
