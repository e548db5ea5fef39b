/*
 * Widens a set by one step of membership, up to the groups or down to the members.
 */
#include "engine/query/MemberDirectory.h"

MemberDirectory MemberDirectory::OfAssignees(const OXDatabase&)
{
    return {};
}

MemberDirectory MemberDirectory::OfCategories(const OXDatabase&)
{
    return {};
}

WhoCatBitSet MemberDirectory::WithTheirGroups(const WhoCatBitSet& set) const
{
    WhoCatBitSet widened = set;
    for (const Group& group : groups) {
        // Tested against the set as given, not the widened one, so groups of groups are not
        // followed and the order of the groups does not matter.
        if (group.members.Intersects(set))
            widened |= group.self;
    }
    return widened;
}

WhoCatBitSet MemberDirectory::WithTheirMembers(const WhoCatBitSet& set) const
{
    WhoCatBitSet widened = set;
    for (const Group& group : groups) {
        if (group.self.Intersects(set))
            widened |= group.members;
    }
    return widened;
}
