/*
 * Compares RecurrenceRule, which computes its dates, with PlainCheck, which steps through the
 * calendar day by day. ExpectAgreement runs both over each pairing of calendar, pattern and range.
 * PlainCheck takes the week parity from DateWeekParity, so that function has a test of its own.
 * The other tests cover how a pattern is packed into two words and what happens to patterns that
 * name no day.
 */
#include "engine/series/RecurrenceRule.h"

#include "support/TestEnvironment.h"

namespace {

using enum RecurrenceKind;
constexpr int Last = RecurrencePattern::Last;

// The ranges take in four year ends, a leap day, February of 1900, which has none, and of 2000, which has one, and
// the first and the last days that a date can hold.
const std::pair<QDate, QDate> Ranges[] = {{{2022, 12, 20}, {2025, 1, 10}},
                                          {{1899, 12, 1}, {1900, 4, 30}},
                                          {{1999, 12, 1}, {2000, 4, 30}},
                                          {NoBeginDate.ToQDate(), {1753, 4, 30}},
                                          {{2099, 9, 1}, NoEndDate.ToQDate()}};

/// Says of one day whether it occurs, by walking the calendar and without any of the rule's arithmetic.
struct PlainCheck {
    RecurrencePattern pattern;
    CalendarRules calendar;

    // Yearly patterns count in months as well, because Occurs has already filtered the month. With
    // quarterMonth 12 and quarterDay 28, quarters begin on the 28th of March, June, September and
    // December, whose numbers all leave remainder 0.
    bool BeginsPeriod(QDate day) const
    {
        if (pattern.kind == QuarterlyDate || pattern.kind == QuarterlyWeekday)
            return day.day() == calendar.quarterDay && day.month() % 3 == calendar.quarterMonth % 3;
        return day.day() == 1;
    }

    bool Occurs(QDate day) const
    {
        // Qt numbers Sunday 7, which becomes 0 here, so bit 0 of weekdaySet is Sunday and bit 6 is
        // Saturday.
        const int weekday = day.dayOfWeek() % 7;
        if (pattern.kind <= BiWeekly) {
            const int parity = DateWeekParity(PackedDateTime::FromQDate(day), calendar.firstDayOfWeek);
            return (pattern.weekdaySet >> weekday & 1) && (pattern.kind != BiWeekly || parity == pattern.weekParity);
        }
        if (pattern.month != 0 && day.month() != pattern.month)
            return false;

        int daysBefore = 0;
        while (!BeginsPeriod(day.addDays(-daysBefore)))
            ++daysBefore;
        int daysAfter = 0;
        while (!BeginsPeriod(day.addDays(daysAfter + 1)))
            ++daysAfter;

        // Weekday 0 marks a date pattern. A day beyond the period's end falls on its last day: for
        // day 31, 30 April has 29 days before it and none after. For day 29, 31 January fails
        // because 30 is not below 29, so no month gets two.
        if (pattern.weekday == 0)
            return daysBefore + 1 == pattern.day || (daysAfter == 0 && daysBefore < pattern.day);
        // Pattern weekdays run from 1 for Sunday. Days 0 to 6 of a period hold first occurrences,
        // 7 to 13 second ones; the last lies in the final seven days.
        return weekday + 1 == pattern.weekday &&
               (pattern.occurrence == Last ? daysAfter < 7 : daysBefore / 7 + 1 == pattern.occurrence);
    }
};

std::vector<RecurrencePattern> Patterns()
{
    std::vector<RecurrencePattern> patterns{{.kind = Daily, .weekdaySet = 127},
                                            {.kind = Weekly, .weekdaySet = 0b1000001},
                                            {.kind = BiWeekly, .weekdaySet = 0b0000011, .weekParity = 0},
                                            {.kind = BiWeekly, .weekdaySet = 0b1000000, .weekParity = 1},
                                            {.kind = YearlyDate, .day = 29, .month = 2},
                                            {.kind = YearlyDate, .day = 31, .month = 12}};
    for (const int day : {1, 29, 31, Last})
        patterns.push_back({.kind = MonthlyDate, .day = day});
    for (const int day : {1, 45, 90, Last})
        patterns.push_back({.kind = QuarterlyDate, .day = day});
    for (const int weekday : {1, 5, 7}) {
        // Each quarter holds twelve full weeks, so 4 becomes 12 there. In February the fourth and
        // the last can differ in leap years: for weekday 5, Thursday, they are the 22nd and the
        // 29th in 2024.
        for (const int occurrence : {1, 4, Last}) {
            patterns.push_back({.kind = MonthlyWeekday, .occurrence = occurrence, .weekday = weekday});
            patterns.push_back(
                {.kind = QuarterlyWeekday, .occurrence = occurrence == 4 ? 12 : occurrence, .weekday = weekday});
            patterns.push_back({.kind = YearlyWeekday, .occurrence = occurrence, .weekday = weekday, .month = 2});
        }
    }
    return patterns;
}

void ExpectAgreement(const PlainCheck& check, QDate first, QDate last)
{
    const RecurrenceRule rule(RecurrenceWords::From(check.pattern), first, last, check.calendar);
    QDate previous;
    for (QDate day = first.addDays(-3); day <= last.addDays(3); day = day.addDays(1)) {
        const bool occurs = day >= first && day <= last && check.Occurs(day);
        ASSERT_EQ(rule.OccursOn(day), occurs) << qPrintable(day.toString());
        if (occurs) {
            // Asking from the day after the previous occurrence exposes an answer that skips a
            // day.
            ASSERT_EQ(previous.isValid() ? rule.OnOrAfter(previous.addDays(1)) : rule.First(), day);
            previous = day;
        }
        // Before the first occurrence previous is invalid, and OnOrBefore must be too. After the
        // range ends it must go on giving the last occurrence.
        ASSERT_EQ(rule.OnOrBefore(day), previous) << qPrintable(day.toString());
    }
}

} // namespace

TEST(RecurrenceRule, EveryKindAgreesWithADayByDayCheck)
{
    const CalendarRules calendars[] = {{}, {Weekday::Monday, 12, 28}, {Weekday::Saturday, 2, 15}};
    for (const CalendarRules calendar : calendars) {
        for (const RecurrencePattern& pattern : Patterns()) {
            const RecurrenceWords words = RecurrenceWords::From(pattern);
            SCOPED_TRACE(testing::Message()
                         << "kind " << int(pattern.kind) << ", N " << words.N() << ", M " << words.M());
            EXPECT_EQ(words.Pattern(), pattern);
            for (const auto& [first, last] : Ranges)
                ExpectAgreement({pattern, calendar}, first, last);
        }
    }
}

TEST(RecurrenceRule, WeekParityFlipsOnTheFirstDayOfEachWeekAndOnNoOther)
{
    for (const Weekday first : {Weekday::Sunday, Weekday::Monday}) {
        // The span crosses two year ends in midweek, a Friday and a Saturday being 1 January, so
        // parity may not start afresh with the year.
        for (PackedDateTime day(2020, 12, 1); day.Year() < 2023; day = day.AddDays(1))
            ASSERT_EQ(DateWeekParity(day, first) != DateWeekParity(day.AddDays(-1), first), day.DayOfWeek() == first);
    }
}

TEST(RecurrenceRule, WordsKeepTheirStoredLayoutAndTheirOtherBits)
{
    RecurrenceWords words{0x07FF, 0x0003};
    words.SetPattern({.kind = YearlyWeekday, .occurrence = 2, .weekday = 3, .month = 3});
    EXPECT_EQ(words.word0, 4 << 11 | 0x07FF);
    EXPECT_EQ(words.word1, 3 << 9 | 35 << 2 | 3);
    // M fills the seven bits from bit 2 to bit 8, so the two high bits of 0x180 are dropped and 5
    // remains.
    words.SetM(0x180 | 5);
    EXPECT_EQ(words.word1, 3 << 9 | 5 << 2 | 3) << "a value too wide for its field spills into no other";

    // The bounds of a range without a first or a last day, as files and other programs hold them.
    EXPECT_EQ(NoBeginDate.Raw(), 0x6D910800U);
    EXPECT_EQ(NoEndDate.Raw(), 0x833CFDA0U);
}

TEST(RecurrenceRule, WordsThatNameNoDayNeverOccur)
{
    // These lack, in turn, any weekday, a day, a month, and a weekday from 1 to 7. First must give
    // an invalid date instead of searching on.
    const RecurrencePattern senseless[] = {{.kind = BiWeekly},
                                           {.kind = MonthlyDate},
                                           {.kind = YearlyDate, .day = 1},
                                           {.kind = MonthlyWeekday, .occurrence = 1, .weekday = 9}};
    for (const RecurrencePattern& pattern : senseless)
        EXPECT_FALSE(RecurrenceRule(RecurrenceWords::From(pattern), {2026, 1, 1}, {}, {}).First().isValid());
}
