// The stored form of a rule of repetition, and the pattern that it stands for.
#pragma once

#include <QtGlobal>

enum class PeriodClass {
    Weekly = 0, ///< A daily rule is a weekly one on all seven days.
    BiWeekly = 1,
    Monthly = 2,
    Quarterly = 3,
    Yearly = 4,
    None = 5,
};

enum class RecurrenceKind {
    Daily,
    Weekly,
    BiWeekly,
    MonthlyDate,
    MonthlyWeekday,
    QuarterlyDate,
    QuarterlyWeekday,
    YearlyDate,
    YearlyWeekday,
};

/// A rule by its meaning. Each kind uses only some of the values; the others stay 0.
struct RecurrencePattern {
    static constexpr int Last = 99;
    static constexpr int AllWeekdays = 127;

    RecurrenceKind kind = RecurrenceKind::Daily;
    int weekdaySet = 0; ///< Daily, weekly and bi-weekly: bit 0 is Sunday.
    int weekParity = 0; ///< Bi-weekly: 0 or 1, as DateWeekParity answers.
    int day = 0;        ///< By date: the day of the month or quarter from 1, or Last.
    int occurrence = 0; ///< By weekday: which one of the month or quarter from 1, or Last.
    int weekday = 0;    ///< By weekday: 1 is Sunday.
    int month = 0;      ///< Yearly: 1 is January.

    bool operator==(const RecurrencePattern&) const = default;
};

/// Bits that belong to no field of the rule are carried along unchanged.
struct RecurrenceWords {
    quint16 word0 = 0;
    quint16 word1 = 0;

    static RecurrenceWords From(const RecurrencePattern& pattern);

    PeriodClass Period() const;
    int N() const;
    int M() const;
    void SetPeriod(PeriodClass period);
    void SetN(int value);
    void SetM(int value);

    RecurrenceKind Kind() const;
    RecurrencePattern Pattern() const;
    void SetPattern(const RecurrencePattern& pattern);

    bool operator==(const RecurrenceWords&) const = default;
};
