// Repairs the stored dates of recurring and multi-day entries, which follow from their rules and their first days.
#pragma once

#include "os/KVTaskFeedbackProtocol.h"
#include "os/Result.h"

class OXDatabase;

/// Makes the ranges, the days of multi-day events and the filing dates anew, without a new revision.
Result RebuildSeriesDates(OXDatabase& database, KVTaskFeedbackProtocol& feedback = NoFeedback());
