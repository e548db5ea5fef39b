/*
 * Gives the program its time, from the system or from a stopped moment that Set and Advance store
 * and Release drops.
 */
#include "os/Clock.h"

namespace {
std::optional<QDateTime> stoppedAt;
}

QDateTime Clock::Now()
{
    return stoppedAt ? *stoppedAt : QDateTime::currentDateTime();
}

void Clock::Set(const QDateTime& moment)
{
    stoppedAt = moment;
}

void Clock::Set(PackedDateTime moment)
{
    // Minute() counts from midnight: 570 becomes 9:30.
    Set(QDateTime(moment.ToQDate(), QTime(moment.Minute() / MinutesPerHour, moment.Minute() % MinutesPerHour)));
}

void Clock::Advance(std::chrono::milliseconds span)
{
    // A running clock stops here, at the present moment plus the span.
    Set(Now().addMSecs(span.count()));
}

void Clock::Release()
{
    stoppedAt.reset();
}

void Clock::ReadZoneFileOnce()
{
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", ":/etc/localtime");
}

PackedDateTime DateToday()
{
    return PackedDateTime::FromQDateTime(Clock::Now());
}

bool DateCheck(PackedDateTime date, Weekday firstDayOfWeek)
{
    return IsSameDay(date.StartOfWeek(firstDayOfWeek), DateToday().StartOfWeek(firstDayOfWeek));
}
