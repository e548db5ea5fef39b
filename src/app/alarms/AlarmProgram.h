// Tells a separate alarm program when the next alarm is due, so that it can ring while the organizer is not running.
#pragma once

#include "os/PackedDateTime.h"

QString AlarmProgramSocketPath();

/// Does nothing unless the program listens. It gets little-endian 16-bit words: 3025 for an alarm without a time, or
/// 3024 and then second, minute, hour, day, month from 0, year from 1900 and three zeros.
void TellAlarmProgram(PackedDateTime nextAlarm);
