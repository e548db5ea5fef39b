// Numbers the assignees or categories of a grouped list in the order of their names.
#pragma once

#include "engine/query/CollectorKind.h"
#include "engine/values/WhoCatKind.h"

#include <QString>

#include <optional>

class OXDatabase;

/// The group that is read first is 0, so a key made from a date or a text points into it.
class GroupOrder {
public:
    GroupOrder(const OXDatabase& database, Grouping grouping, Direction reading);

    Grouping GetGrouping() const { return m_grouping; }
    /// Fills `groups` with at least one: an entry without members goes into a last, nameless group. A list reuses
    /// the vector from row to row.
    void GroupsOf(const WhoCatBitSet& members, std::vector<int>& groups) const;
    QString Name(int group) const;
    /// The groups are every number from the one read first to the nameless group. This is the group at or beyond
    /// `group` in that direction, if there is one.
    std::optional<int> GroupFrom(int group, Direction direction) const;

    bool operator==(const GroupOrder&) const = default;

private:
    struct Member {
        OXWhoCatItem item;
        QString name;

        bool operator==(const Member&) const = default;
    };

    Grouping m_grouping;
    int m_step;
    std::vector<Member> m_members;
};
