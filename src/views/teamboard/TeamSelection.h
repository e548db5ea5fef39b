// A stretch of time in one column of the TeamBoard.
#pragma once

#include "engine/query/SliceMap.h"
#include "engine/values/WhoCatKind.h"

/// What a column of either grid stands for.
struct TeamColumn {
    /// At its start.
    PackedDateTime day;
    /// Nothing in the week pane, whose columns stand for all attendees.
    std::optional<OXWhoCatItem> attendee = {};

    bool operator==(const TeamColumn&) const = default;
};

struct TeamSelection {
    TeamColumn column;
    SliceRange slices;
};
