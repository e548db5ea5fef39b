// The texts of dates, times, lengths, money and priorities. The value parser reads each of them back.
#pragma once

#include "engine/format/FormatLocale.h"
#include "os/PackedDateTime.h"

enum class DateStyle {
    Numeric,       ///< 3/11/2026
    WeekdayNoYear, ///< Wed 3/11
    MonthName,     ///< Mar 11, 2026
    WithWeekday,   ///< Wed 3/11/2026
    Long,          ///< Wednesday, March 11, 2026, or Wednesday, 11 March 2026 with the day first
};

inline constexpr int TenthsPerMinute = 10;

/// "None" for a date without a year.
QString FormatDate(PackedDateTime date, DateStyle style = DateStyle::Numeric,
                   const FormatLocale& locale = FormatLocale::Current());

/// "9:30 am" or "09:30". The end of the day is "Midnight" or "24:00", and NoTime is "None".
QString FormatTimeOfDay(int minute, const FormatLocale& locale = FormatLocale::Current());

/// "45 Min", "2 Hr" or "1:30 Hr", however many hours there are.
QString FormatDuration(qint64 minutes);

/// A length in tenths of a minute: as FormatDuration, with decimals or in days where an edit needs that.
QString FormatFixedPoint(qint64 tenths);

QString FormatMoney(qint64 hundredths, const FormatLocale& locale = FormatLocale::Current());

/// A task's priority: "High", "1" to "9", "A" to "I9", "Low", or "No" when it has none.
QString FormatEntryField(int priority);
