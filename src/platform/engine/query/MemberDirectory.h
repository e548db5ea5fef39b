// What searching and grouping need to know of the assignees, or of the categories.
#pragma once

#include "engine/entry/WhoCatBitSet.h"

#include <QString>

#include <optional>

class OXDatabase;

/// The logged-in user's view of one family, as a value: a list is stale when it no longer compares equal.
struct MemberDirectory {
    struct Member {
        WhoCatPart part;
        int slot;
        QString name;

        bool operator==(const Member&) const = default;
    };

    struct Group {
        WhoCatBitSet self;
        WhoCatBitSet members;

        bool operator==(const Group&) const = default;
    };

    static MemberDirectory OfAssignees(const OXDatabase& database);
    static MemberDirectory OfCategories(const OXDatabase& database);

    /// The set, with the groups that its names belong to.
    WhoCatBitSet WithTheirGroups(const WhoCatBitSet& set) const;
    /// The set, with the members of its groups.
    WhoCatBitSet WithTheirMembers(const WhoCatBitSet& set) const;

    bool operator==(const MemberDirectory&) const = default;

    std::vector<Member> members; ///< Names and groups alike.
    std::vector<Group> groups;
    /// Nothing when the user's default search takes in everything.
    std::optional<WhoCatBitSet> defaultSearch;
};
