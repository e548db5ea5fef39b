// The dates to which a view steps: by its ribbon's arrows, and in a scan for entries.
#pragma once

#include "engine/query/CollectorKind.h"
#include "os/PackedDateTime.h"
#include "shell/ViewType.h"

class KVViewQuery;

/// Where MonthBack, WeekBack, Today, WeekForward or MonthForward leads. Any other command keeps the date.
PackedDateTime NavigationTarget(PackedDateTime from, Command command);

/// The nearest day with an entry of the query's, beyond the day, week or month that such a view shows for `viewDate`.
std::optional<PackedDateTime> FindEntryDate(const KVViewQuery& query, ViewType type, PackedDateTime viewDate,
                                            Direction direction);
