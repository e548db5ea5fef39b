/*
 * Holds one table of names or groups as rows by slot, with three structures derived from them: the
 * slots in name order, the used slots and the slots of users. Put and Erase change rows and
 * derived structures together, and FromJson rebuilds everything through Put, so they always agree.
 * SetGroupsOf touches only the members of groups, on which neither the order nor the bits depend.
 */
#include "engine/whocat/OXWhoCatData.h"

#include "engine/tables/RecordJson.h"

namespace {

RecordKind RecordKindOf(WhoCatKind kind)
{
    if (kind.IsCategory())
        return kind.IsGroup() ? RecordKind::CategoryGroups : RecordKind::CategoryNames;
    return kind.IsGroup() ? RecordKind::AssigneeGroups : RecordKind::AssigneeNames;
}

QString StoredName(const QString& name)
{
    // The cut can leave a blank at the end, as when the 20th character is a space between two
    // words, hence the second trim. FindSlot passes the wanted name through here too, so an
    // overlong name still finds its row.
    return name.trimmed().left(OXWhoCatData::MaxNameLength).trimmed();
}

} // namespace

OXWhoCatData::OXWhoCatData(OXDatabase& database, WhoCatKind kind, int user)
    : KVGenericRecord(database, RecordKindOf(kind), kind.IsPersonal() ? user : Shared)
    , m_kind(kind)
{
}

std::vector<OXWhoCatItem> OXWhoCatData::Items() const
{
    std::vector<OXWhoCatItem> items;
    for (int slot : m_order)
        items.push_back({m_kind, slot});
    return items;
}

std::optional<int> OXWhoCatData::FindSlot(const QString& name) const
{
    const QString wanted = StoredName(name);
    for (const auto& [slot, row] : m_rows) {
        if (row.name.compare(wanted, Qt::CaseInsensitive) == 0)
            return slot;
    }
    return std::nullopt;
}

const OXWhoCatData::Row& OXWhoCatData::GetRow(int slot) const
{
    static const Row unused;
    return Has(slot) ? m_rows.at(slot) : unused;
}

std::optional<int> OXWhoCatData::FreeSlot() const
{
    for (int slot = 0; slot < m_kind.GetCapacity(); ++slot) {
        if (!Has(slot))
            return slot;
    }
    return std::nullopt;
}

void OXWhoCatData::Put(int slot, Row row)
{
    // A renamed item must first leave m_order, or its slot would stand there twice, once at the
    // place of its old name.
    if (Has(slot))
        Erase(slot);
    row.name = StoredName(row.name);
    row.description.truncate(MaxDescriptionLength);

    // The binary search relies on m_order being sorted without regard to case, and on each slot in
    // it having a row.
    const auto place = std::ranges::partition_point(
        m_order, [&](int other) { return m_rows.at(other).name.compare(row.name, Qt::CaseInsensitive) < 0; });
    m_order.insert(place, slot);
    m_inUse.Set(m_kind.part, slot);
    m_users.Set(m_kind.part, slot, row.isUser);
    m_rows[slot] = std::move(row);
}

void OXWhoCatData::Erase(int slot)
{
    m_rows.erase(slot);
    std::erase(m_order, slot);
    m_inUse.Set(m_kind.part, slot, false);
    m_users.Set(m_kind.part, slot, false);
}

void OXWhoCatData::SetGroupsOf(const OXWhoCatItem& name, const WhoCatBitSet& groups)
{
    // Each row is a group. For a name in slot 3 and groups {1, 4}, rows 1 and 4 gain bit 3 and
    // every other row loses it.
    for (auto& [slot, group] : m_rows)
        group.members.Set(name.kind.part, name.slot, groups.Test(m_kind.part, slot));
}

QJsonObject OXWhoCatData::ToJson() const
{
    QJsonArray items;
    for (int slot : m_order) {
        const Row& row = m_rows.at(slot);
        QJsonObject item{{"slot", slot}, {"name", row.name}, {"description", row.description}, {"user", row.isUser}};
        if (m_kind.IsGroup())
            item["members"] = SetToJson(row.members);
        items.append(item);
    }
    return {{"items", items}};
}

void OXWhoCatData::FromJson(const QJsonObject& json)
{
    m_rows.clear();
    m_order.clear();
    m_inUse = {};
    m_users = {};
    for (const QJsonValue item : json["items"].toArray()) {
        Put(item["slot"].toInt(), {item["name"].toString(), item["description"].toString(), item["user"].toBool(),
                                   SetFromJson(item["members"])});
    }
}
