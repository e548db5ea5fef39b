// One of the eight tables of assignees and categories. KVWhoCatMgr hands them out and changes them.
#pragma once

#include "engine/KVGenericRecord.h"
#include "engine/values/WhoCatKind.h"

#include <optional>

/// An item keeps its slot for life, and the slot is used again after it. A free slot has an empty name.
class OXWhoCatData : public KVGenericRecord {
public:
    static constexpr int MaxNameLength = 20;
    static constexpr int MaxDescriptionLength = 60;

    struct Row {
        QString name;
        QString description;
        /// A shared assignee that is a user or a user group, not a resource.
        bool isUser = false;
        /// The names in a group.
        WhoCatBitSet members;
    };

    /// `user` is the owner of a personal table.
    OXWhoCatData(OXDatabase& database, WhoCatKind kind, int user);

    /// Tables change only through KVWhoCatMgr, which knows the rules.
    bool MayChange() const override { return false; }

    WhoCatKind Kind() const { return m_kind; }
    int GetCount() const { return static_cast<int>(m_order.size()); }
    /// In the order of their names.
    std::vector<OXWhoCatItem> Items() const;
    const WhoCatBitSet& InUse() const { return m_inUse; }
    /// The items that are users or user groups.
    const WhoCatBitSet& UserBits() const { return m_users; }
    /// Whatever the case of the name.
    std::optional<int> FindSlot(const QString& name) const;

    bool Has(int slot) const { return m_rows.contains(slot); }
    const Row& GetRow(int slot) const;
    QString GetName(int slot) const { return GetRow(slot).name; }
    QString GetDescription(int slot) const { return GetRow(slot).description; }
    bool IsUser(int slot) const { return GetRow(slot).isUser; }

    std::optional<int> FreeSlot() const;
    void Put(int slot, Row row);
    void Erase(int slot);
    /// Makes a name a member of exactly these groups of this table.
    void SetGroupsOf(const OXWhoCatItem& name, const WhoCatBitSet& groups);

private:
    QJsonObject ToJson() const override;
    void FromJson(const QJsonObject& json) override;

    WhoCatKind m_kind;
    std::map<int, Row> m_rows;
    std::vector<int> m_order;
    WhoCatBitSet m_inUse;
    WhoCatBitSet m_users;
};
