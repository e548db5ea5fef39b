/*
 * Works out a task's time spent from its start and two stored corrections, so a running timer
 * needs no regular updates. SetElapsed fits the corrections to the timer's state, and SetRunning
 * goes through it because elapsedBase changes meaning with the switch.
 */
#include "engine/record/TaskTiming.h"

#include "engine/format/Formatting.h"

namespace {

int TenthsSince(PackedDateTime start, PackedDateTime now)
{
    if (!start.HasDate())
        return 0;
    // A start without a time of day counts from midnight.
    const int startMinute = start.HasTime() ? start.Minute() : 0;
    const int minutes = DaysBetween(start, now) * MinutesPerDay + now.Minute() - startMinute;
    return qMax(minutes, 0) * TenthsPerMinute;
}

} // namespace

bool TaskTiming::IsRunning() const
{
    return !timerOff && startedOn.HasDate();
}

int TaskTiming::Elapsed(PackedDateTime now) const
{
    const int counted = IsRunning() ? TenthsSince(startedOn, now) - elapsedBase : elapsedBase;
    return qMax(counted + elapsedExtra, 0);
}

void TaskTiming::SetElapsed(int tenths, PackedDateTime now)
{
    const int wanted = qMax(tenths, 0);
    const int sinceStart = TenthsSince(startedOn, now);
    const int counted = qMin(wanted, sinceStart);
    // With 100 tenths since the start, a wanted 60 on a running timer stores base 40 and extra 0;
    // a wanted 130 stores base 0 and extra 30.
    elapsedBase = IsRunning() ? sinceStart - counted : counted;
    elapsedExtra = wanted - counted;
}

void TaskTiming::SetRunning(bool running, PackedDateTime now)
{
    // Must be read before the start and the switch change, since both affect the result.
    const int elapsed = Elapsed(now);
    if (running && !startedOn.HasDate())
        startedOn = now;
    timerOff = !running;
    SetElapsed(elapsed, now);
}
