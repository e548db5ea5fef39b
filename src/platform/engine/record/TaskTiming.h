// The stopwatch of a task.
#pragma once

#include "os/PackedDateTime.h"

/// Times are tenths of a minute.
struct TaskTiming {
    PackedDateTime startedOn;
    /// With the timer off, time spent; with it on, the part of the time since the start that does not count.
    int elapsedBase = 0;
    /// Time spent that does not fit between the start and now.
    int elapsedExtra = 0;
    bool timerOff = true;

    bool IsRunning() const;
    int Elapsed(PackedDateTime now) const;
    void SetElapsed(int tenths, PackedDateTime now);
    /// Switches the timer on or off, leaving Elapsed as it is. A timer without a start starts now.
    void SetRunning(bool running, PackedDateTime now);

    bool operator==(const TaskTiming&) const = default;
};
