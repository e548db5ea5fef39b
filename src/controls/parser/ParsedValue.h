// What the free-text parser is asked, and what it answers.
#pragma once

#include "os/PackedDateTime.h"

#include <optional>

inline constexpr int ThousandthsPerWhole = 1000;

/// The grammar by which the text of a field is read.
enum class EditValueKind {
    PlainText,
    Integer,
    Amount,           ///< "$12.50"
    Date,             ///< "3/15", "next fri", "+2 w"
    Time,             ///< "930", "noon", "+30 min"
    Duration,         ///< "1:30", "1.5 h", "2 d"; counted in tenths of a minute
    CalendarInterval, ///< 0 to 999 days, weeks, months or years
    ClockInterval,    ///< 0 to 99 minutes or hours
};

enum class ParseResult {
    Invalid,
    Text,  ///< The field is not parsed.
    Empty, ///< Nothing, "No" or "None".
    Integer,
    Amount,
    Date,
    TimeOfDay,
    Interval, ///< In a date field: the date was moved by a signed amount.
};

enum class IntervalUnit { None, TenthOfMinute, Minute, Hour, Day, Week, Month, Year };
enum class IntervalSign { None, Minus, Plus };

struct IntervalValue {
    IntervalUnit unit = IntervalUnit::None;
    IntervalSign sign = IntervalSign::None;
    /// Already negative after a minus sign.
    int amount = 0;

    bool operator==(const IntervalValue&) const = default;
};

struct ParsedValue {
    ParseResult result = ParseResult::Invalid;
    /// An integer, an amount in thousandths, or a minute of the day.
    qint64 number = 0;
    IntervalValue interval;
    PackedDateTime date;

    explicit operator bool() const { return result != ParseResult::Invalid; }
};

/// What one field adds to its grammar.
struct ParseOptions {
    /// Whether a date or an amount may be left out.
    bool allowEmpty = false;
    /// The integer that "Last" stands for, where it is offered.
    std::optional<int> lastValue;
    /// The date that a signed amount moves. Without one it moves today.
    PackedDateTime baseDate;
};

/// The moment and the user's habits, on which the meaning of a text depends.
struct ParseContext {
    PackedDateTime now;
    Weekday firstDayOfWeek = Weekday::Sunday;
    bool clock24Hours = false;
    bool monthFirst = true;
    QString currencySymbol = "$";
    QString decimalSeparator = ".";
};
