// Reserving and storing the database's tables on behalf of a setup dialog.
#pragma once

#include "os/Result.h"

class KVGenericRecord;

/// Reserves the working copy for as long as it lives. Tells the user when that is not possible.
[[nodiscard]] bool ReserveTable(KVGenericRecord& table);

/// For a table that is only a part of its dialog: someone who may not change it gets to read it.
[[nodiscard]] bool ReserveTableIfAllowed(KVGenericRecord& table);
/// Stores the table if the user may change it, and keeps it reserved in case a later step fails.
Result StoreTableIfAllowed(KVGenericRecord& table);

namespace text {
inline constexpr char SettingsNotSaved[] = "The settings could not be saved.";
}
