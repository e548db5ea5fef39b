/*
 * Picks a table from its family and two flags, and tells how many slots it has.
 */
#include "engine/values/WhoCatKind.h"

WhoCatKind WhoCatKind::Of(WhoCatFamily family, bool personal, bool group)
{
    if (personal)
        return {family, group ? WhoCatPart::PersonalGroups : WhoCatPart::PersonalNames};
    return {family, group ? WhoCatPart::SharedGroups : WhoCatPart::SharedNames};
}

int WhoCatKind::GetCapacity() const
{
    // Personal assignee names use just the first 64 of the 240 slots that the bit set keeps for
    // them.
    constexpr int PersonalAssigneeCapacity = 64;
    if (!IsCategory() && part == WhoCatPart::PersonalNames)
        return PersonalAssigneeCapacity;
    return WhoCatBitSet::Capacity(part);
}
