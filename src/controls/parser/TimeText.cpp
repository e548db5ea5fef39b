/*
 * Reads a time of day as a minute count from 0 to 1440. A text without a leading number must be a
 * single word; otherwise SplitTime gathers hours, minutes and part of the day as typed, and
 * HourOfDay turns them into an hour of the 24-hour day. Limits are checked on the typed numbers
 * first and on the finished minute last. "9:30 p.m." becomes 9, 30 and Afternoon, then 21 * 60 +
 * 30 = 1290.
 */
#include "controls/parser/TimeText.h"

#include "controls/parser/DateTimeTokens.h"

namespace {

constexpr QStringView TimeSeparators = u". :;'";
constexpr int HoursPerHalfDay = 12;
constexpr int ShortestTimeWord = 3;
constexpr int MinuteDigits = 2;
/// On the 12-hour clock nobody means the night when typing a bare 1 to 6.
constexpr int LastAfternoonHour = 6;

enum class DayPart { Unstated, Midnight, Midday, Morning, Afternoon };

struct TypedTime {
    int hours = 0;
    int minutes = 0;
    DayPart dayPart = DayPart::Unstated;
};

std::optional<DayPart> FindDayPart(const QString& word)
{
    static constexpr std::pair<QStringView, DayPart> Words[] = {{u"MIDNIGHT", DayPart::Midnight},
                                                                {u"NOON", DayPart::Midday},
                                                                {u"AM", DayPart::Morning},
                                                                {u"PM", DayPart::Afternoon}};
    for (const auto& [name, dayPart] : Words) {
        // A beginning is enough, since "p.m." is split at its points and only the "P" arrives
        // here.
        if (name.startsWith(word))
            return dayPart;
    }
    return std::nullopt;
}

// From three letters on, any piece of the word fits, so "mid" and "night" both mean midnight.
std::optional<int> ReadTimeWord(const QString& word, const ParseContext& context)
{
    if (word == "NOW")
        return context.now.Minute();
    if (word.size() < ShortestTimeWord)
        return std::nullopt;
    if (QStringView(u"NOON").contains(word))
        return Noon;
    if (QStringView(u"MIDNIGHT").contains(word))
        return MinutesPerDay;
    return std::nullopt;
}

std::optional<TypedTime> SplitTime(const DateTimeTokens& tokens)
{
    const DateTimeToken& first = tokens.front();
    TypedTime time{.hours = first.Number()};
    // The first token not used yet. Both ways of writing the minutes leave it at the part of the
    // day, if there is one.
    auto next = tokens.begin() + 1;
    const auto numberFollows = [&] { return next != tokens.end() && next->IsNumber(); };

    if (first.text.size() > MinuteDigits) {
        // Three or more digits hold the minutes in the last two: "930" is 930 / 100 = 9 and 930 %
        // 100 = 30.
        time = {.hours = first.Number() / 100, .minutes = first.Number() % 100};
    } else if (numberFollows()) {
        // A blank does not join hours and minutes, so "9 30" is refused.
        if (first.separator == ' ')
            return std::nullopt;
        time.minutes = next++->Number();
        // Seconds are dropped.
        if (numberFollows() && next + 1 != tokens.end())
            ++next;
    }

    if (next == tokens.end())
        return time;
    const std::optional<DayPart> dayPart = FindDayPart(next->text);
    if (!dayPart)
        return std::nullopt;
    time.dayPart = *dayPart;
    return time;
}

std::optional<int> HourOfDay(const TypedTime& time, const ParseContext& context)
{
    switch (time.dayPart) {
    case DayPart::Midnight:
    case DayPart::Midday:
        // Only a full 12 goes with these words: "12 noon" is read, "11 noon" and "12:30 noon" are
        // not.
        if (time.hours != HoursPerHalfDay || time.minutes != 0)
            return std::nullopt;
        // Midnight is hour 24, not 0, which agrees with the 1440 minutes that ReadTimeWord gives
        // for the bare word.
        return time.dayPart == DayPart::Midnight ? HoursPerDay : HoursPerHalfDay;
    case DayPart::Morning:
        // 12 a.m. is the hour 0, the start of the day.
        return time.hours == HoursPerHalfDay ? 0 : time.hours;
    case DayPart::Afternoon:
        // 12 p.m. stays 12, and so does an hour already on the 24-hour clock: "3 pm" and "15 pm"
        // are both 15.
        return time.hours < HoursPerHalfDay ? time.hours + HoursPerHalfDay : time.hours;
    case DayPart::Unstated:
        break;
    }
    // On the 12-hour clock "3:15" is 15:15, while "7" stays in the morning and 0 is left alone.
    const bool meansAfternoon = !context.clock24Hours && time.hours >= 1 && time.hours <= LastAfternoonHour;
    return meansAfternoon ? time.hours + HoursPerHalfDay : time.hours;
}

} // namespace

std::optional<int> ReadTimeOfDay(const QString& text, const ParseContext& context)
{
    const DateTimeTokens tokens = SplitDateTimeTokens(text);
    if (tokens.empty() || !HasOnlySeparators(tokens, TimeSeparators))
        return std::nullopt;
    if (!tokens.front().IsNumber())
        return tokens.size() == 1 ? ReadTimeWord(tokens.front().text, context) : std::nullopt;

    const std::optional<TypedTime> time = SplitTime(tokens);
    // Checked before HourOfDay adds its 12 hours. It also refuses "975", which splits into 9 and
    // 75.
    if (!time || time->hours > HoursPerDay || time->minutes >= MinutesPerHour)
        return std::nullopt;
    const std::optional<int> hour = HourOfDay(*time, context);
    if (!hour)
        return std::nullopt;
    const int minuteOfDay = *hour * MinutesPerHour + time->minutes;
    // 24:00 is allowed as 1440, but "24:30" would be 1470 and lies past the end of the day.
    return minuteOfDay <= MinutesPerDay ? std::optional(minuteOfDay) : std::nullopt;
}
