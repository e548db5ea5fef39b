// Fills a new schedule item with the time and the people that a selection on the TeamBoard stands for.
#pragma once

#include "views/teamboard/TeamSelection.h"

class OXEntry;

/// An EntryEditing::Prefill.
struct OXAddSchedFromOpenTime {
    TeamSelection selection;
    /// No other attendee is assigned. Where that leaves nobody, the item is the user's own.
    WhoCatBitSet included;

    void operator()(OXEntry& entry) const;
};
