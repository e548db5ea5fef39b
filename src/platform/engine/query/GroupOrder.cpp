/*
 * Ranks the members of one family by name and turns each rank into a group number by multiplying
 * it with m_step. Read backwards, three members are 0, -1 and -2 and the nameless group is -3, so
 * the names run from A to Z in either direction. Without grouping there are no members and every
 * entry falls into group 0.
 */
#include "engine/query/GroupOrder.h"

#include "engine/OXDatabase.h"
#include "engine/whocat/KVWhoCatMgr.h"

#include <algorithm>

GroupOrder::GroupOrder(const OXDatabase& database, Grouping grouping, Direction reading)
    : m_grouping(grouping)
    , m_step(reading == Direction::Forward ? 1 : -1)
{
    if (grouping == Grouping::None)
        return;
    const WhoCatFamily family = grouping == Grouping::ByAssignee ? WhoCatFamily::Assignees : WhoCatFamily::Categories;
    const KVWhoCatMgr& tables = database.WhoCat();
    for (const OXWhoCatItem& item : tables.ItemsOf(family, tables.InUse(family)))
        m_members.push_back({item, tables.GetName(item)});
    std::stable_sort(m_members.begin(), m_members.end(), [](const auto& left, const auto& right) {
        return left.name.compare(right.name, Qt::CaseInsensitive) < 0;
    });
}

void GroupOrder::GroupsOf(const WhoCatBitSet& members, std::vector<int>& groups) const
{
    groups.clear();
    const int count = static_cast<int>(m_members.size());
    const int tested = members.IsEmpty() ? 0 : count;
    for (int rank = 0; rank < tested; ++rank) {
        if (m_members[rank].item.IsIn(members))
            groups.push_back(rank * m_step);
    }
    // Also for an entry that has members, but none of those in m_members.
    if (groups.empty())
        groups.push_back(count * m_step);
}

QString GroupOrder::Name(int group) const
{
    // Undoes the multiplication: -2 backwards is rank 2. The wider type lets the least int be
    // negated.
    const qint64 rank = qint64{group} * m_step;
    return rank >= 0 && rank < std::ssize(m_members) ? m_members[rank].name : QString();
}

std::optional<int> GroupOrder::GroupFrom(int group, Direction direction) const
{
    // With three members read backwards the range is -3 to 0: forward from -5 gives -3, forward
    // from 1 gives none.
    const int nameless = static_cast<int>(m_members.size()) * m_step;
    const int lowest = std::min(0, nameless);
    const int highest = std::max(0, nameless);
    if (direction == Direction::Forward)
        return group <= highest ? std::optional(std::max(group, lowest)) : std::nullopt;
    return group >= lowest ? std::optional(std::min(group, highest)) : std::nullopt;
}
