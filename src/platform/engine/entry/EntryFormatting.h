// The texts of an entry's recurrence, advance notice and time spent.
#pragma once

#include "engine/record/EntryHeader.h"
#include "engine/record/TaskTiming.h"

/// The rule in a few words, such as "Weekly: Mon, Thu" or "Monthly: last Fri".
QString FormatRecurrence(RecurrenceWords words);

/// "3 Days", "1 Week" or "None", which the value parser reads back.
QString FormatNotice(AdvanceNotice notice);

/// The time spent on a task until now, written as FormatFixedPoint does.
QString FormatElapsed(const TaskTiming& timing);
