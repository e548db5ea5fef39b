// Choosing the entries of an export, walking through them, and deleting them for an archive.
#pragma once

#include "engine/record/OXEntrySet.h"
#include "os/KVTaskFeedbackProtocol.h"
#include "os/PackedDateTime.h"
#include "os/Result.h"

#include <functional>
#include <map>

class KVViewQuery;
class OXDatabase;
class OXEntry;

struct DateConditions {
    /// Modified on that day or later.
    std::optional<PackedDateTime> modifiedSince;
    /// Dated before that day; a series by its first day.
    std::optional<PackedDateTime> datedBefore;
};

/// The revision in which each entry was met.
using EntryVersions = std::map<EntryId, qint64>;

Fallible<OXEntrySet> SelectExportEntries(const KVViewQuery& query, const DateConditions& conditions,
                                         KVTaskFeedbackProtocol& feedback);

/// Visits those that still exist and that the user may view, the notes last and in their own order.
Fallible<EntryVersions> VisitEntries(OXDatabase& database, const OXEntrySet& ids, KVTaskFeedbackProtocol& feedback,
                                     const std::function<Result(const OXEntry&)>& visit);

/// Spares every series, and the entries that are in use, are not the user's to delete, or have changed since.
Result DeleteExportedEntries(OXDatabase& database, const EntryVersions& versions, KVTaskFeedbackProtocol& feedback);
