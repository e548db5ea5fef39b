// How calendars colour a day: red for a vacation day, blue for another holiday, on any paper where they read.
#pragma once

#include "os/PackedDateTime.h"

#include <QColor>

inline constexpr QColor HolidayColour{0x14, 0x55, 0xe0};

/// The faint number of a day of the month before or after.
QColor OtherMonthColour();

QColor ColorOfDay(PackedDateTime day, bool inMonth = true);

/// Empty when the open database has no holiday on that day.
QString HolidayName(PackedDateTime day);
