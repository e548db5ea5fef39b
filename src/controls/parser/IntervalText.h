// Reads amounts of time: "30 min", "+2 w", "1.5 h", "1:30".
#pragma once

#include "controls/parser/ParsedValue.h"

/// A length in tenths of a minute.
std::optional<IntervalValue> ReadDuration(const QString& text);
/// A number of minutes, from an amount of hours or minutes.
std::optional<IntervalValue> ReadTimeOffset(const QString& text);
/// A whole number of hours, days, weeks or months.
std::optional<IntervalValue> ReadDateOffset(const QString& text);
/// Up to 999 days, weeks, months or years. Nothing, "None" and "0" give no unit and no amount.
std::optional<IntervalValue> ReadCalendarInterval(const QString& text);
/// Up to 99 minutes or hours. Nothing, "None" and "0" give no unit and no amount.
std::optional<IntervalValue> ReadClockInterval(const QString& text);

/// Whether the text is the number 0 without a unit.
bool IsBareZero(const QString& text);
