// An area of a pane that holds items from top to bottom: a whole list, or one day of a month.
#pragma once

#include "viewkit/render/OXEntryLoc.h"

struct OXCellLoc {
    QRect rect;
    std::vector<OXEntryLoc> items;
};

/// Names an item by its position, which stays meaningful when the pane is filled again.
struct ItemPlace {
    int row = 0;
    int item = 0;

    bool operator==(const ItemPlace&) const = default;
};
