// Writes entries as delimited text.
#pragma once

#include "database/exchange/text/FieldOrders.h"
#include "engine/exchange/ExportEntries.h"

class QFileDevice;

namespace text {
inline constexpr char IncomingCall[] = "Incoming";
inline constexpr char OutgoingCall[] = "Outgoing";
} // namespace text

/// One record for each entry whose type has any fields to write. The caller opens the file, and commits it afterwards.
Fallible<EntryVersions> WriteEntryAsText(OXDatabase& database, const OXEntrySet& ids, const FieldOrders& orders,
                                         QFileDevice& file, KVTaskFeedbackProtocol& feedback);
