// What the views are told when entries have changed.
#pragma once

#include "engine/record/EntryType.h"

#include <vector>

struct ChangedEntries {
    /// Anything may have changed: the stored tables, or a file whose change log began anew.
    bool everything = false;
    /// Otherwise these, added, changed or deleted, in the order of their changes. The lists read the same from the
    /// change log (`OXDatabase::ChangesSince`), which keeps this answer for them.
    std::vector<EntryId> ids;
};
