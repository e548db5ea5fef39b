// Names the eight tables of assignees and categories, and one item in them.
#pragma once

#include "engine/values/WhoCatBitSet.h"

enum class WhoCatFamily { Assignees, Categories };

inline constexpr WhoCatFamily AllWhoCatFamilies[] = {WhoCatFamily::Assignees, WhoCatFamily::Categories};

struct WhoCatKind {
    WhoCatFamily family = WhoCatFamily::Assignees;
    WhoCatPart part = WhoCatPart::PersonalNames;

    static WhoCatKind Of(WhoCatFamily family, bool personal, bool group);

    bool IsCategory() const { return family == WhoCatFamily::Categories; }
    bool IsPersonal() const { return part == WhoCatPart::PersonalNames || part == WhoCatPart::PersonalGroups; }
    bool IsGroup() const { return part == WhoCatPart::PersonalGroups || part == WhoCatPart::SharedGroups; }
    /// The tables whose items may be users or user groups instead of resources.
    bool IsSharedAssignee() const { return !IsCategory() && !IsPersonal(); }
    /// The groups for a table of names, and the names for a table of groups.
    WhoCatKind Partner() const { return Of(family, IsPersonal(), !IsGroup()); }
    int GetCapacity() const;

    auto operator<=>(const WhoCatKind&) const = default;
};

/// The table that holds the users.
inline constexpr WhoCatKind SharedAssigneeNames{WhoCatFamily::Assignees, WhoCatPart::SharedNames};

struct OXWhoCatItem {
    WhoCatKind kind;
    int slot = 0;

    static OXWhoCatItem OfUser(int user) { return {SharedAssigneeNames, user}; }

    bool IsIn(const WhoCatBitSet& set) const { return set.Test(kind.part, slot); }
    WhoCatBitSet AsSet() const { return WhoCatBitSet::Of(kind.part, slot); }

    auto operator<=>(const OXWhoCatItem&) const = default;
};
