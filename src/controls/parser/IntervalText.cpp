/*
 * Reads amounts with a unit in two ways. Durations and offsets go through ReadAmount, which takes
 * a sign and a fraction; the two interval readers go through ReadCount, which takes just a number
 * and a word. Each reader brings its own table of unit words, so "m" can mean minutes in one field
 * and months in another. An amount that does not fit gives no value, which lets a caller try
 * another grammar on the same text.
 */
#include "controls/parser/IntervalText.h"

#include "controls/parser/DateTimeTokens.h"
#include "engine/format/Formatting.h"

#include <algorithm>
#include <span>

namespace {

constexpr int MaxAmount = 999;
constexpr int MaxClockAmount = 99;
// Further decimals are cut off, which keeps the scaled fraction small enough for 64 bits.
constexpr int MaxFractionDigits = 6;
constexpr int MidnightHour = 12;

/// A unit is known by the start of its word. The first match counts, so a row with no unit bars words that only look
/// like one, such as month names and "midnight".
struct UnitWord {
    const char* start;
    IntervalUnit unit;
};
using UnitWords = std::span<const UnitWord>;

using enum IntervalUnit;
// The barred rows must stand before the single letters: "MONTH" would otherwise match "M" and
// become minutes.
constexpr UnitWord DurationWords[] = {{"MO", None}, {"MT", None}, {"H", Hour}, {"M", Minute}, {"D", Day}, {"W", Week}};
// Barring "MID" leaves "12 midnight" to be read as a time of day.
constexpr UnitWord TimeWords[] = {{"MO", None}, {"MT", None}, {"MID", None}, {"H", Hour}, {"M", Minute}};
// Barring "DE" and "MA" leaves "15 Dec", "15 Mar" and "15 May" to be read as dates, not as 15 days
// or 15 months.
constexpr UnitWord DateWords[] = {{"MID", None}, {"DE", None}, {"MA", None}, {"H", Hour},
                                  {"M", Month},  {"D", Day},   {"W", Week}};
// "MI" is barred so that "5 min" is refused and does not become five months.
constexpr UnitWord CalendarWords[] = {{"MI", None}, {"D", Day}, {"W", Week}, {"M", Month}, {"Y", Year}};
constexpr UnitWord ClockWords[] = {{"MO", None}, {"M", Minute}, {"H", Hour}};

IntervalUnit FindUnit(const QString& word, UnitWords words)
{
    const auto found = std::ranges::find_if(words, [&](const UnitWord& row) { return word.startsWith(row.start); });
    return found == words.end() ? None : found->unit;
}

// Only Minute relies on the default. Months and years have no fixed length, and the tables of the
// readers that call Tenths do not offer them.
int MinutesIn(IntervalUnit unit)
{
    switch (unit) {
    case Hour:
        return MinutesPerHour;
    case Day:
        return MinutesPerDay;
    case Week:
        return MinutesPerDay * DaysPerWeek;
    default:
        return 1;
    }
}

/// An amount as it was typed.
struct TypedAmount {
    IntervalSign sign = IntervalSign::None;
    int whole = 0;
    /// The decimals, or the minutes of "1:30 h".
    DateTimeToken fraction;
    bool fractionIsMinutes = false;
    QString unitWord;
    IntervalUnit unit = None;

    // Both spellings of an hour and a half give 900: "1:30 h" is 1 * 600 + 30 * 10, and "1.5 h" is
    // 600 + 5 * 600 / 10.
    int Tenths() const
    {
        const int factor = MinutesIn(unit) * TenthsPerMinute;
        if (fractionIsMinutes)
            return whole * factor + fraction.Number() * TenthsPerMinute;

        const DateTimeToken decimals{fraction.text.left(MaxFractionDigits), {}};
        // Scaled before it is divided, and in 64 bits, since 999999 times a day's 14400 tenths
        // exceeds an int.
        qint64 part = qint64(decimals.Number()) * factor;
        // One division for each digit typed, so leading zeros count: "1.05 h" adds 5 * 600 / 100 =
        // 30 tenths, not 300.
        for (qsizetype digit = 0; digit < decimals.text.size(); ++digit)
            part /= 10;
        return whole * factor + static_cast<int>(part);
    }

    IntervalValue As(IntervalUnit resultUnit, int amount) const
    {
        return {resultUnit, sign, sign == IntervalSign::Minus ? -amount : amount};
    }
};

IntervalSign SignOf(const QString& text)
{
    if (text.startsWith('+'))
        return IntervalSign::Plus;
    return text.startsWith('-') ? IntervalSign::Minus : IntervalSign::None;
}

// Whether "1:30" without a unit is an hour and a half. Only durations say so; for the offsets its
// "30" stands where the unit should be, and no table knows it.
enum class BareColon { IsNoAmount, MeansHours };

std::optional<TypedAmount> SplitAmount(const DateTimeTokens& tokens, BareColon bareColon)
{
    if (tokens.size() < 2)
        return std::nullopt;
    const DateTimeToken& first = tokens[0];
    const DateTimeToken& second = tokens[1];
    TypedAmount amount{.whole = first.Number()};

    if (tokens.size() > 2) {
        // The second case admits ".5 h", whose first token is the point itself and counts as 0.
        if (!second.IsNumber() || !(first.IsNumber() || first.text.startsWith('.')))
            return std::nullopt;
        amount.fraction = second;
        // Only a point makes decimals; after another separator the second number is minutes.
        amount.fractionIsMinutes = first.separator != '.';
        amount.unitWord = tokens[2].text;
    } else if (bareColon == BareColon::MeansHours && first.separator == ':') {
        if (!second.IsNumber())
            return std::nullopt;
        amount.fraction = second;
        amount.fractionIsMinutes = true;
        amount.unitWord = "H";
    } else {
        if (!first.IsNumber())
            return std::nullopt;
        amount.unitWord = second.text;
    }
    return amount;
}

std::optional<TypedAmount> ReadAmount(const QString& text, UnitWords words, BareColon bareColon)
{
    const IntervalSign sign = SignOf(text);
    // The sign comes off before splitting, as it would become a token of its own and shift the
    // others.
    const QString rest = sign == IntervalSign::None ? text : text.mid(1).trimmed();
    std::optional<TypedAmount> amount = SplitAmount(SplitDateTimeTokens(rest), bareColon);
    if (!amount)
        return std::nullopt;

    amount->sign = sign;
    amount->unit = FindUnit(amount->unitWord, words);
    if (amount->unit == None || amount->whole > MaxAmount)
        return std::nullopt;
    // Minutes go with hours only and stay below 60, so "1:30 d" and "1:75 h" are refused.
    if (amount->fractionIsMinutes && (amount->unit != Hour || amount->fraction.Number() >= MinutesPerHour))
        return std::nullopt;
    return amount;
}

std::optional<IntervalValue> ReadCount(const QString& text, UnitWords words, int maximum)
{
    if (MeansNothing(text) || IsBareZero(text))
        return IntervalValue{};
    const DateTimeTokens tokens = SplitDateTimeTokens(text);
    // Exactly two tokens are asked for, which shuts out signs and fractions: "-5 d" and "1.5 d"
    // both split into more.
    if (tokens.size() != 2 || !tokens[0].IsNumber() || tokens[0].Number() > maximum)
        return std::nullopt;
    const IntervalUnit unit = FindUnit(tokens[1].text, words);
    if (unit == None)
        return std::nullopt;
    return IntervalValue{.unit = unit, .amount = tokens[0].Number()};
}

} // namespace

std::optional<IntervalValue> ReadDuration(const QString& text)
{
    const std::optional<TypedAmount> amount = ReadAmount(text, DurationWords, BareColon::MeansHours);
    // "MID" starts with the "M" of minutes and is not barred in DurationWords, so "12 midnight" is
    // turned away here.
    if (!amount || (amount->whole == MidnightHour && amount->unitWord.startsWith("MID")))
        return std::nullopt;
    return amount->As(TenthOfMinute, amount->Tenths());
}

std::optional<IntervalValue> ReadTimeOffset(const QString& text)
{
    const std::optional<TypedAmount> amount = ReadAmount(text, TimeWords, BareColon::IsNoAmount);
    if (!amount)
        return std::nullopt;
    // Tenths that do not fill a minute are dropped: "1.5 min" is 15 / 10 = 1. The sign is applied
    // afterwards, so both directions round towards zero.
    return amount->As(Minute, amount->Tenths() / TenthsPerMinute);
}

std::optional<IntervalValue> ReadDateOffset(const QString& text)
{
    const std::optional<TypedAmount> amount = ReadAmount(text, DateWords, BareColon::IsNoAmount);
    if (!amount)
        return std::nullopt;
    // The typed unit is kept, as a month can only be added on the calendar.
    return amount->As(amount->unit, amount->whole);
}

std::optional<IntervalValue> ReadCalendarInterval(const QString& text)
{
    return ReadCount(text, CalendarWords, MaxAmount);
}

std::optional<IntervalValue> ReadClockInterval(const QString& text)
{
    return ReadCount(text, ClockWords, MaxClockAmount);
}

bool IsBareZero(const QString& text)
{
    const DateTimeTokens tokens = SplitDateTimeTokens(text);
    // "0 d" has two tokens and does not count, so its unit survives in ReadCount.
    return tokens.size() == 1 && tokens[0].IsNumber() && tokens[0].Number() == 0;
}
