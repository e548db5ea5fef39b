/*
 * Turns typed text into a date in two attempts over the same tokens. The first takes words that
 * count from today, such as "tomorrow" or "next fri"; the second takes a month and a day with an
 * optional year, after skipping a leading weekday. Tokens arrive in upper case, which the word
 * tables here rely on. A text that fits neither attempt gives no date.
 */
#include "controls/parser/DateText.h"

#include "controls/parser/DateTimeTokens.h"

#include <algorithm>
#include <span>

namespace {

// A token that ended in another separator refuses the whole text, so "9:30" is not taken for a
// date.
constexpr QStringView DateSeparators = u",-/. ";
constexpr int ShortestMonthWord = 3;
constexpr int ShortYearDigits = 2;
constexpr int FullYearDigits = 4;
constexpr int LongestMonth = 31;

/// A word that counts from today, in days or in weeks.
struct RelativeWord {
    QStringView name;
    int shortestForm;
    DateUnit unit;
    int offset;
};

// The first fitting row wins. A lone "T" is THIS, while the day words need three letters: "TOM"
// fits TOMORROW but not TODAY.
constexpr RelativeWord RelativeWords[] = {
    {u"LAST", 1, DateUnit::Week, -1}, {u"NEXT", 1, DateUnit::Week, 1},    {u"THIS", 1, DateUnit::Week, 0},
    {u"TODAY", 3, DateUnit::Day, 0},  {u"TOMORROW", 3, DateUnit::Day, 1}, {u"YESTERDAY", 3, DateUnit::Day, -1},
};

const RelativeWord* FindRelativeWord(const QString& token)
{
    for (const RelativeWord& word : RelativeWords) {
        if (token.size() >= word.shortestForm && token.front() == word.name.front() && word.name.contains(token))
            return &word;
    }
    return nullptr;
}

// Any piece of a month's name will do, and the first month in calendar order wins. Shorter pieces
// are refused because "MA", for one, fits both March and May.
std::optional<int> FindMonthName(const QString& token)
{
    if (token.size() < ShortestMonthWord)
        return std::nullopt;
    for (int month = 1; month <= MonthsPerYear; ++month) {
        if (MonthName(month).contains(token, Qt::CaseInsensitive))
            return month;
    }
    return std::nullopt;
}

/// The weekday's place in the user's week, 0 to 6.
std::optional<int> ParseWeekdayToken(const QString& token, Weekday firstDayOfWeek)
{
    // As many letters as tell the days apart, from Sunday on.
    static constexpr const char* Starts[DaysPerWeek] = {"SU", "M", "TU", "W", "TH", "F", "SA"};
    // Months go first, as "MAR" and "FEB" would otherwise pass for Monday and Friday by their
    // first letter.
    if (FindMonthName(token))
        return std::nullopt;
    for (int day = 0; day < DaysPerWeek; ++day) {
        // With a firstDayOfWeek of 1, Sunday gives (0 - 1 + 7) % 7 = 6, the last place in the
        // week. Adding DaysPerWeek keeps the remainder from being negative.
        if (token.startsWith(Starts[day]))
            return (day - static_cast<int>(firstDayOfWeek) + DaysPerWeek) % DaysPerWeek;
    }
    return std::nullopt;
}

/// How many days from today the text lies, when it is written in words.
std::optional<int> ReadDaysFromToday(const DateTimeTokens& tokens, const ParseContext& context)
{
    const RelativeWord* word = FindRelativeWord(tokens.front().text);
    if (word && word->unit == DateUnit::Day)
        return word->offset;
    // A number means a calendar date, so "fri 3/15" is left to ReadNumericDate.
    if (std::ranges::any_of(tokens, &DateTimeToken::IsNumber))
        return std::nullopt;

    // A week word counts only when another token follows. A lone "TH" also finds THIS, but is then
    // read as Thursday.
    const bool namesWeek = word && tokens.size() > 1;
    const std::optional<int> weekday = ParseWeekdayToken(tokens[namesWeek ? 1 : 0].text, context.firstDayOfWeek);
    if (!weekday)
        return std::nullopt;
    // On a Wednesday, with weeks from Sunday, "this mon" is 1 - 3 = -2 days, and "next fri" is 2 +
    // 7 = 9.
    const int days = *weekday - DateWeekday(context.now, context.firstDayOfWeek);
    if (namesWeek)
        return days + word->offset * DaysPerWeek;
    // A bare weekday lies always ahead, 1 to 7 days: on a Wednesday "mon" is -2 + 7 = 5, and "wed"
    // is 7, not today.
    return days > 0 ? days : days + DaysPerWeek;
}

struct MonthAndDay {
    int month = 0;
    int day = 0;
};

// A month's name settles the order by itself, so "15 Mar" and "Mar 15" agree. Only two numbers
// depend on monthFirst: "3/4" is March 4 with it and April 3 without.
std::optional<MonthAndDay> ReadMonthAndDay(const DateTimeToken& first, const DateTimeToken& second, bool monthFirst)
{
    if (const std::optional<int> month = FindMonthName(first.text); month && second.IsNumber())
        return MonthAndDay{*month, second.Number()};
    if (const std::optional<int> month = FindMonthName(second.text); month && first.IsNumber())
        return MonthAndDay{*month, first.Number()};
    if (!first.IsNumber() || !second.IsNumber())
        return std::nullopt;
    return monthFirst ? MonthAndDay{first.Number(), second.Number()} : MonthAndDay{second.Number(), first.Number()};
}

std::optional<int> ReadYear(const DateTimeToken& token, int thisYear)
{
    if (!token.IsNumber() || token.text.size() > FullYearDigits)
        return std::nullopt;
    if (token.text.size() > ShortYearDigits)
        return token.Number();
    const int earlier = 1900 + token.Number();
    const int later = 2000 + token.Number();
    // Two digits mean the nearer century, and a tie goes to the later one. In 2024, "96" is 1996
    // (28 years away against 72), "30" is 2030 and "74" is 2074.
    return std::abs(earlier - thisYear) < std::abs(later - thisYear) ? earlier : later;
}

/// A day without a year is the next such day, unless there was one earlier this week.
int GuessYear(MonthAndDay typed, const ParseContext& context)
{
    const int thisYear = context.now.Year();
    const PackedDateTime weekStart = context.now.StartOfWeek(context.firstDayOfWeek);
    // The earlier year is tried first for weeks that span New Year: on January 1, 2025, with weeks
    // from Sunday, "12/30" is two days ago, in 2024. In June 2025, "3/15" fails for both years and
    // becomes 2026.
    for (const int year : {thisYear - 1, thisYear}) {
        if (DateCompare({year, typed.month, typed.day}, weekStart) >= 0)
            return year;
    }
    return thisYear + 1;
}

std::optional<PackedDateTime> ReadNumericDate(std::span<const DateTimeToken> tokens, const ParseContext& context)
{
    if (tokens.size() != 2 && tokens.size() != 3)
        return std::nullopt;
    const std::optional<MonthAndDay> typed = ReadMonthAndDay(tokens[0], tokens[1], context.monthFirst);
    // These limits come before GuessYear, which already builds dates from the month and the day.
    if (!typed || typed->month > MonthsPerYear || typed->day > LongestMonth)
        return std::nullopt;

    const std::optional<int> year =
        tokens.size() == 3 ? ReadYear(tokens[2], context.now.Year()) : GuessYear(*typed, context);
    if (!year || *year > LastYear)
        return std::nullopt;
    const PackedDateTime date(*year, typed->month, typed->day, context.now.Minute());
    // A day such as February 30 passes the limit of 31, so the finished date is checked as a
    // whole.
    return date.IsValid() ? std::optional(date) : std::nullopt;
}

} // namespace

std::optional<PackedDateTime> ReadDate(const QString& text, const ParseContext& context)
{
    const DateTimeTokens tokens = SplitDateTimeTokens(text);
    if (tokens.empty() || !HasOnlySeparators(tokens, DateSeparators))
        return std::nullopt;
    if (const std::optional<int> days = ReadDaysFromToday(tokens, context))
        return DateAdd(context.now, *days, DateUnit::Day);

    // The weekday is only skipped, not compared with the date that follows.
    const bool startsWithWeekday = ParseWeekdayToken(tokens.front().text, context.firstDayOfWeek).has_value();
    return ReadNumericDate(std::span(tokens).subspan(startsWithWeekday ? 1 : 0), context);
}
