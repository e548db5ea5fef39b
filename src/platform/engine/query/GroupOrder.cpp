#include "engine/query/GroupOrder.h"

#include <algorithm>

GroupOrder::GroupOrder(const OXDatabase& database, Grouping grouping, Direction reading)
    : m_grouping(grouping)
    , m_step(reading == Direction::Forward ? 1 : -1)
{
    if (grouping == Grouping::ByAssignee)
        m_members = MemberDirectory::OfAssignees(database).members;
    else if (grouping == Grouping::ByCategory)
        m_members = MemberDirectory::OfCategories(database).members;
    std::stable_sort(m_members.begin(), m_members.end(), [](const auto& left, const auto& right) {
        return left.name.compare(right.name, Qt::CaseInsensitive) < 0;
    });
}

std::vector<int> GroupOrder::GroupsOf(const WhoCatBitSet& members) const
{
    std::vector<int> groups;
    const int count = static_cast<int>(m_members.size());
    for (int rank = 0; rank < count; ++rank) {
        if (members.Test(m_members[rank].part, m_members[rank].slot))
            groups.push_back(rank * m_step);
    }
    if (groups.empty())
        groups.push_back(count * m_step);
    return groups;
}

QString GroupOrder::Name(int group) const
{
    const qint64 rank = qint64{group} * m_step;
    return rank >= 0 && rank < std::ssize(m_members) ? m_members[rank].name : QString();
}
