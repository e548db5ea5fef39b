// Tests an entry's assignees, or its categories, against a search.
#pragma once

#include "engine/query/SearchCriteria.h"
#include "engine/values/WhoCatKind.h"

class KVWhoCatMgr;

/// Groups are resolved as the demands are added, so a test made after a change of membership compares unequal.
class MemberTest {
public:
    explicit MemberTest(WhoCatFamily family);

    void Demand(const KVWhoCatMgr& tables, const MemberCriterion& criterion);
    /// One of these items, or a group that one of them belongs to.
    void DemandAnyOf(const KVWhoCatMgr& tables, const WhoCatBitSet& items);
    void DemandDefaultSearch(const KVWhoCatMgr& tables);

    bool IsSet() const { return !m_wanted.empty() || m_unwanted; }
    bool Passes(const WhoCatBitSet& members) const;

    bool operator==(const MemberTest&) const = default;

private:
    WhoCatBitSet Related(const KVWhoCatMgr& tables, const WhoCatBitSet& items) const;

    WhoCatFamily m_family;
    std::vector<WhoCatBitSet> m_wanted; ///< An entry needs a member in each.
    std::optional<WhoCatBitSet> m_unwanted;
};
