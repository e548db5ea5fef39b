// The one source of the current time, which tests can stop and move.
#pragma once

#include "os/PackedDateTime.h"

namespace Clock {

/// The local date and time.
QDateTime Now();
/// Stops the clock at the given moment.
void Set(const QDateTime& moment);
void Set(PackedDateTime moment);
/// Moves a stopped clock.
void Advance(std::chrono::milliseconds span);
/// Follows the system's clock again.
void Release();

/// Names the system's zone file when TZ is unset. Without a name the C library looks at that file again before every
/// conversion to local time, which makes a long run of them several times slower. Call it before anything else runs.
void ReadZoneFileOnce();

} // namespace Clock

/// Today, with the current minute.
PackedDateTime DateToday();

/// Whether the date lies in the current week.
bool DateCheck(PackedDateTime date, Weekday firstDayOfWeek);
