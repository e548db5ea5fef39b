// What the pages that list other entries do with them alike.
#pragma once

#include "engine/entry/EntryType.h"
#include "os/PackedDateTime.h"

/// Brings up the entry's dialog, or opens one, and tells the user when that cannot be done.
void OpenOtherEntry(EntryId id, PackedDateTime day = {});

/// `what` is a name, or such as "this entry".
[[nodiscard]] bool ConfirmDelete(const QString& what);
