/*
 * Turns the next alarm time into a short binary message and sends it to the alarm program's local
 * socket.
 */
#include "app/alarms/AlarmProgram.h"

#include "os/LocalSocket.h"
#include "os/Paths.h"

#include <QDataStream>

namespace {

constexpr int SetAlarm = 3024;
constexpr int CancelAlarm = 3025;
constexpr int BaseYear = 1900;
constexpr int TimeoutMs = 200;

std::vector<int> WordsFor(PackedDateTime alarm)
{
    if (!alarm.HasTime())
        return {CancelAlarm};
    const int hour = alarm.Minute() / MinutesPerHour;
    const int minute = alarm.Minute() % MinutesPerHour;
    // An alarm on 5 March 2024 at 14:30 has Minute() 870, which gives hour 14 and minute 30, and
    // so the words 3024, 0, 30, 14, 5, 2, 124, 0, 0, 0.
    return {SetAlarm, 0, minute, hour, alarm.Day(), alarm.Month() - 1, alarm.Year() - BaseYear, 0, 0, 0};
}

} // namespace

QString AlarmProgramSocketPath()
{
    return Paths::RuntimeDirectory() + "/alarm.sock";
}

void TellAlarmProgram(PackedDateTime nextAlarm)
{
    QByteArray message;
    QDataStream stream(&message, QIODevice::WriteOnly);
    // QDataStream writes big-endian unless told otherwise.
    stream.setByteOrder(QDataStream::LittleEndian);
    for (const int word : WordsFor(nextAlarm))
        stream << static_cast<qint16>(word);
    SendToLocalSocket(AlarmProgramSocketPath(), message, TimeoutMs);
}
