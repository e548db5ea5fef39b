// An entry as a view shows it: what is selected, and what is dragged.
#pragma once

#include "engine/record/EntryType.h"
#include "os/PackedDateTime.h"

struct ShownEntry {
    EntryId id = NoEntry;
    EntryType type = EntryType::Note;
    /// The day under which it stands; of a series, the day of this occurrence.
    PackedDateTime date;
    /// Whether it is one computed occurrence of a series.
    bool generatedOccurrence = false;
    bool multiDay = false;
};
