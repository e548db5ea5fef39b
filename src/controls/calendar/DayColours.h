// How calendars colour a day: red for a vacation day, blue for another holiday.
#pragma once

#include "os/PackedDateTime.h"

#include <QColor>

inline constexpr QColor HolidayColour{0x14, 0x55, 0xe0};
inline constexpr QColor OtherMonthColour{0xa3, 0xa8, 0xae};

QColor ColorOfDay(PackedDateTime day, bool inMonth = true);

/// Empty when the open database has no holiday on that day.
QString HolidayName(PackedDateTime day);
