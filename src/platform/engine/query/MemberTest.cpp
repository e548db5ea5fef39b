/*
 * Turns search criteria into sets of members and tests an entry's members against them. Groups are
 * looked up while demands are added, so Passes needs only set intersections.
 */
#include "engine/query/MemberTest.h"

#include "engine/whocat/KVWhoCatMgr.h"

#include <algorithm>

MemberTest::MemberTest(WhoCatFamily family)
    : m_family(family)
{
}

void MemberTest::Demand(const KVWhoCatMgr& tables, const MemberCriterion& criterion)
{
    if (criterion.match == BooleanOperator::Not) {
        m_unwanted = Related(tables, criterion.selected);
    } else if (criterion.match == BooleanOperator::Or || criterion.selected.IsEmpty()) {
        m_wanted.push_back(Related(tables, criterion.selected));
    } else {
        // One set for each item: And of A and B adds two sets, and an entry must meet both, where
        // Or adds a single set that either one meets.
        for (const OXWhoCatItem& item : tables.ItemsOf(m_family, criterion.selected))
            m_wanted.push_back(Related(tables, item.AsSet()));
    }
}

void MemberTest::DemandAnyOf(const KVWhoCatMgr& tables, const WhoCatBitSet& items)
{
    // Members of the items are left out here, unlike in Related.
    m_wanted.push_back(items | tables.GroupsOf(m_family, items));
}

void MemberTest::DemandDefaultSearch(const KVWhoCatMgr& tables)
{
    // Its groups do not bring in their members: the user may have left one of those out on purpose.
    if (tables.IsSearchRestricted(m_family))
        DemandAnyOf(tables, tables.GetDefaultSearch(m_family));
}

bool MemberTest::Passes(const WhoCatBitSet& members) const
{
    const auto isMet = [&](const WhoCatBitSet& set) { return set.Intersects(members); };
    // Without any demand this is true, even for an entry without members.
    return std::all_of(m_wanted.begin(), m_wanted.end(), isMet) && !(m_unwanted && isMet(*m_unwanted));
}

WhoCatBitSet MemberTest::Related(const KVWhoCatMgr& tables, const WhoCatBitSet& items) const
{
    return items | tables.GroupsOf(m_family, items) | tables.MembersOf(m_family, items);
}
