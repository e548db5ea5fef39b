// One place for an entry on the screen, with what is shown there.
#pragma once

#include "engine/query/OXKey.h"
#include "shell/ShownEntry.h"
#include "viewkit/columns/OXPaneColumn.h"
#include "viewkit/render/OXTextBuffer.h"

/// Items are rebuilt whenever their pane is filled. Copy one that is needed across a call that may refresh the views.
struct OXEntryLoc {
    QRect rect;
    bool partial = false; ///< Cut off by the bottom of its row.
    std::vector<OXFieldLoc> boxes;

    /// Nothing beyond the end of the list. A key without an id is a line without an entry, such as a free time slot.
    std::optional<OXKey> key;
    ShownEntry entry;
    bool mayView = false;
    bool mayChange = false;
    bool hatched = false; ///< Drawn as busy time.
    OXTextBuffer texts;

    bool HasEntry() const { return entry.id != NoEntry; }
};
