// A date and a minute of the day in 32 bits, and calendar arithmetic on it.
#pragma once

#include <QDateTime>

#include <compare>
#include <cstdint>
#include <optional>

inline constexpr int FirstYear = 1753;
inline constexpr int LastYear = 2099;
inline constexpr int MonthsPerYear = 12;
inline constexpr int DaysPerWeek = 7;
inline constexpr int HoursPerDay = 24;
inline constexpr int MinutesPerHour = 60;
inline constexpr int MinutesPerDay = HoursPerDay * MinutesPerHour;
inline constexpr int Noon = MinutesPerDay / 2;
/// The minute of something that has no time. It sorts last in its day.
inline constexpr int NoTime = 2047;

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };
enum class DateUnit { Day, Week, Month, Year };

/// From the highest bit down: year (12 bits), month (4), day (5), minute (11), so values compare in time order.
/// Year 0 means no date. The minute may be NoTime, or MinutesPerDay for the end of the day.
class PackedDateTime {
public:
    constexpr PackedDateTime() = default;
    constexpr PackedDateTime(int year, int month, int day, int minute = 0)
        : m_raw(Pack(year, YearField) | Pack(month, MonthField) | Pack(day, DayField) | Pack(minute, MinuteField))
    {
    }

    static constexpr PackedDateTime FromRaw(std::uint32_t raw)
    {
        PackedDateTime value;
        value.m_raw = raw;
        return value;
    }
    static PackedDateTime FromQDate(QDate date, int minute = 0);
    static PackedDateTime FromQDateTime(const QDateTime& moment);
    static PackedDateTime FromSerialDay(int serialDay, int minute = 0);
    static constexpr PackedDateTime Earliest() { return {FirstYear, 1, 1}; }
    static constexpr PackedDateTime Latest() { return {LastYear, 12, 31, NoTime}; }

    constexpr std::uint32_t Raw() const { return m_raw; }
    constexpr int Year() const { return Unpack(YearField); }
    constexpr int Month() const { return Unpack(MonthField); } ///< 1 is January.
    constexpr int Day() const { return Unpack(DayField); }
    constexpr int Minute() const { return Unpack(MinuteField); }

    constexpr bool HasDate() const { return Year() != 0; }
    constexpr bool HasTime() const { return Minute() != NoTime; }
    /// Whether the day exists and lies in the years that the organizer covers.
    bool IsValid() const;

    constexpr PackedDateTime WithMinute(int minute) const { return {Year(), Month(), Day(), minute}; }
    constexpr PackedDateTime WithDay(int day) const { return {Year(), Month(), day, Minute()}; }
    constexpr PackedDateTime StartOfDay() const { return WithMinute(0); }
    constexpr PackedDateTime EndOfDay() const { return WithMinute(NoTime); }

    /// A running day number; differences count days.
    int SerialDay() const;
    Weekday DayOfWeek() const;
    QDate ToQDate() const;

    /// These keep the minute and stop at the first or last day covered. DateAdd reports that case instead.
    PackedDateTime AddDays(int days) const;
    PackedDateTime AddMonths(int months) const;
    PackedDateTime StartOfWeek(Weekday firstDayOfWeek) const;
    PackedDateTime StartOfMonth() const { return WithDay(1); }
    PackedDateTime EndOfMonth() const;

    constexpr auto operator<=>(const PackedDateTime&) const = default;

private:
    struct Field {
        int shift;
        std::uint32_t mask;
    };
    static constexpr Field MinuteField{0, 0x7FF};
    static constexpr Field DayField{11, 0x1F};
    static constexpr Field MonthField{16, 0xF};
    static constexpr Field YearField{20, 0xFFF};

    static constexpr std::uint32_t Pack(int value, Field field)
    {
        return (static_cast<std::uint32_t>(value) & field.mask) << field.shift;
    }
    constexpr int Unpack(Field field) const { return static_cast<int>((m_raw >> field.shift) & field.mask); }

    std::uint32_t m_raw = 0;
};

/// The date `count` units later, with the same minute, or nothing when it leaves the years covered.
/// Months and years clamp the day: a month after 31 January is the last day of February.
[[nodiscard]] std::optional<PackedDateTime> DateAdd(PackedDateTime date, qint64 count, DateUnit unit);
[[nodiscard]] std::optional<PackedDateTime> DateSubtract(PackedDateTime date, qint64 count, DateUnit unit);

/// Negative, zero or positive as the day of `a` is before, the same as or after the day of `b`.
int DateCompare(PackedDateTime a, PackedDateTime b);
bool IsSameDay(PackedDateTime a, PackedDateTime b);
int DaysBetween(PackedDateTime from, PackedDateTime to);

/// The date's place in a week that begins on `firstDayOfWeek`, 0 to 6.
int DateWeekday(PackedDateTime date, Weekday firstDayOfWeek);

/// `month` is 1 for January.
int DaysInMonth(int month, int year);

/// English names. `month` is 1 for January.
QString MonthName(int month);
QString ShortMonthName(int month);
QString WeekdayName(Weekday day);
QString ShortWeekdayName(Weekday day);
