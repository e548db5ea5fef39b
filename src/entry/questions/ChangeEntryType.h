// The checks and the conversion that precede the entry dialog of a change of type.
#pragma once

#include "engine/OXEntry.h"

/// The one selected entry, locked and converted but not stored, for a dialog to take over. Its reference copy is the
/// entry as it was. Nothing when the change is refused; the user has then been told.
std::optional<OXEntry> ConvertSelectedEntry(EntryType type);
