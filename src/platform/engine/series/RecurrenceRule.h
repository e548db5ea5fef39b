// Works out the days on which a series occurs.
#pragma once

#include "engine/series/RecurrenceWords.h"
#include "os/PackedDateTime.h"

#include <QDate>

#include <vector>

/// The ends of a range that has no first or no last day.
inline constexpr PackedDateTime NoBeginDate{FirstYear, 1, 1};
inline constexpr PackedDateTime NoEndDate{LastYear, 12, 31, MinutesPerDay};

/// 0 or 1, alternating from week to week without a break at the end of a year.
int DateWeekParity(PackedDateTime date, Weekday firstDayOfWeek);

/// The settings that a rule depends on; OXDatabase::Calendar has the current ones.
struct CalendarRules {
    Weekday firstDayOfWeek = Weekday::Sunday;
    int quarterMonth = 1; ///< The first quarter begins in this month
    int quarterDay = 1;   ///< on this day, 1 to 28.

    bool operator==(const CalendarRules&) const = default;
};

/// An invalid QDate means "none". A step costs the same however far the day lies from the start of the range.
class RecurrenceRule {
public:
    RecurrenceRule(RecurrenceWords words, QDate first, QDate last, CalendarRules calendar,
                   std::vector<QDate> exceptions = {});

    /// In place of the days that it was made to leave out.
    void SetExceptions(std::vector<QDate> exceptions);

    bool OccursOn(QDate day) const;
    QDate OnOrAfter(QDate day) const;
    QDate OnOrBefore(QDate day) const;
    QDate First() const { return OnOrAfter(m_first); }
    QDate Last() const { return OnOrBefore(m_last); }

private:
    enum class Direction {
        Backward = -1,
        Forward = 1,
    };

    QDate Seek(QDate from, Direction direction) const;
    QDate SeekByDays(QDate from, Direction direction) const;
    QDate SeekByPeriods(QDate from, Direction direction) const;
    QDate PeriodStart(QDate day) const;
    int PeriodMonths() const;
    QDate DayInPeriod(QDate start) const;

    RecurrencePattern m_pattern;
    QDate m_first;
    QDate m_last;
    CalendarRules m_calendar;
    std::vector<QDate> m_exceptions;
};
