/*
 * Reads the text of a field by the grammar its kind asks for, and wraps the answer in one common
 * result. The text is trimmed once at the entry, and the helpers rely on that. Where one field
 * takes several grammars, their order decides the meaning: amounts of time go before dates and
 * times of day. What depends on the user or the moment comes in through the context, so apart from
 * that the answer follows from the arguments.
 */
#include "controls/parser/ValueParser.h"

#include "controls/parser/DateText.h"
#include "controls/parser/DateTimeTokens.h"
#include "controls/parser/IntervalText.h"
#include "controls/parser/TimeText.h"
#include "engine/format/FormatLocale.h"
#include "os/Clock.h"
#include "ui/KVPreferences.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int AmountDecimals = 3;
/// In thousandths: the most that an entry's hundredths can hold.
constexpr qint64 MaxAmount = qint64(std::numeric_limits<int>::max()) * 10;

const ParsedValue Invalid{};
const ParsedValue Empty{ParseResult::Empty};

/// No digits at all read as 0.
std::optional<int> ReadDigits(const QString& digits)
{
    // toInt would also accept a sign or outer blanks, so the characters are checked first.
    if (!std::ranges::all_of(digits, IsAsciiDigit))
        return std::nullopt;
    bool fits = true;
    const int value = digits.isEmpty() ? 0 : digits.toInt(&fits);
    // toInt gives 0 for a number too large for an int, and only the flag tells this from a typed
    // 0.
    return fits ? std::optional(value) : std::nullopt;
}

ParsedValue FromInterval(const std::optional<IntervalValue>& interval)
{
    return interval ? ParsedValue{.result = ParseResult::Interval, .interval = *interval} : Invalid;
}

ParsedValue ParseInteger(const QString& text, const ParseOptions& options)
{
    if (MeansNothing(text) || text.compare("Auto", Qt::CaseInsensitive) == 0)
        return Empty;
    // Where a last value is offered, the letter L is enough. Elsewhere the text goes on to
    // ReadDigits, which refuses it.
    const bool meansLast = options.lastValue && text.startsWith('l', Qt::CaseInsensitive);
    const std::optional<int> value = meansLast ? options.lastValue : ReadDigits(text);
    return value ? ParsedValue{ParseResult::Integer, *value} : Invalid;
}

// Takes the symbol off one end only, the front if it stands there.
QString WithoutCurrency(const QString& text, const QString& symbol)
{
    if (text.startsWith(symbol))
        return text.mid(symbol.size());
    return text.endsWith(symbol) ? text.chopped(symbol.size()) : text;
}

ParsedValue ParseAmount(const QString& text, const ParseOptions& options, const ParseContext& context)
{
    if (options.allowEmpty && MeansNothing(text))
        return Empty;
    const QString number = WithoutCurrency(text, context.currencySymbol);
    const std::optional<int> whole = ReadDigits(number.section(context.decimalSeparator, 0, 0));
    // Everything after the first separator, so the second one in "1.2.3" stays in and fails the
    // digit check.
    const QString decimals = number.section(context.decimalSeparator, 1);
    if (!whole || !std::ranges::all_of(decimals, IsAsciiDigit))
        return Invalid;

    // Filled up or cut to three digits: "5" becomes "500" and "0049" becomes "004". "$12.5" is
    // thus 12 * 1000 + 500 = 12500.
    const int thousandths = decimals.leftJustified(AmountDecimals, '0', true).toInt();
    // Widened before multiplying, as an int of whole units times 1000 may not fit an int.
    const qint64 amount = qint64(*whole) * ThousandthsPerWhole + thousandths;
    return amount <= MaxAmount ? ParsedValue{ParseResult::Amount, amount} : Invalid;
}

ParsedValue ParseDuration(const QString& text)
{
    // ReadDuration wants a unit or a colon and would refuse a bare 0, so that is answered first.
    return MeansNothing(text) || IsBareZero(text) ? Empty : FromInterval(ReadDuration(text));
}

ParsedValue ParseTime(const QString& text, const ParseContext& context)
{
    if (MeansNothing(text))
        return Empty;
    // "30 min" is an interval even without a sign. "9 pm" and "12 midnight" find no unit in the
    // table for time offsets and go on to ReadTimeOfDay.
    if (const std::optional<IntervalValue> offset = ReadTimeOffset(text))
        return FromInterval(offset);
    const std::optional<int> minute = ReadTimeOfDay(text, context);
    return minute ? ParsedValue{ParseResult::TimeOfDay, *minute} : Invalid;
}

std::optional<PackedDateTime> MoveDate(PackedDateTime date, const IntervalValue& offset)
{
    switch (offset.unit) {
    case IntervalUnit::Hour:
        // Hours move the date by full days only: 36 hours give 36 / 24 = 1 day, and 20 hours give
        // none.
        return DateAdd(date, offset.amount / HoursPerDay, DateUnit::Day);
    case IntervalUnit::Week:
        return DateAdd(date, offset.amount, DateUnit::Week);
    case IntervalUnit::Month:
        return DateAdd(date, offset.amount, DateUnit::Month);
    default:
        return DateAdd(date, offset.amount, DateUnit::Day);
    }
}

ParsedValue ParseDate(const QString& text, const ParseOptions& options, const ParseContext& context)
{
    if (options.allowEmpty && MeansNothing(text))
        return Empty;

    const std::optional<IntervalValue> offset = ReadDateOffset(text);
    const bool isSigned = offset && offset->sign != IntervalSign::None;
    // Only a signed amount starts from the field's own date. "2 w" counts from now, while "+2 w"
    // with a base of March 1 gives March 15.
    const PackedDateTime base = isSigned && options.baseDate.HasDate() ? options.baseDate : context.now;
    const std::optional<PackedDateTime> date = offset ? MoveDate(base, *offset) : ReadDate(text, context);
    if (!date)
        return Invalid;
    // The caller gets both the amount and the moved date. An unsigned amount is answered as a
    // plain date, without its interval.
    if (isSigned)
        return {.result = ParseResult::Interval, .interval = *offset, .date = *date};
    return {.result = ParseResult::Date, .date = *date};
}

} // namespace

ParsedValue ParseDateTimeText(EditValueKind kind, const QString& text, const ParseOptions& options,
                              const ParseContext& context)
{
    // MeansNothing and ReadDigits do not skip blanks themselves, so the trimming must come before
    // them.
    const QString trimmed = text.trimmed();
    switch (kind) {
    case EditValueKind::PlainText:
        return {ParseResult::Text};
    case EditValueKind::Integer:
        return ParseInteger(trimmed, options);
    case EditValueKind::Amount:
        return ParseAmount(trimmed, options, context);
    case EditValueKind::Date:
        return ParseDate(trimmed, options, context);
    case EditValueKind::Time:
        return ParseTime(trimmed, context);
    case EditValueKind::Duration:
        return ParseDuration(trimmed);
    case EditValueKind::CalendarInterval:
        // Nothing typed, "None" and "0" are answered as an Interval without a unit here, not as
        // Empty; the same goes for clock intervals.
        return FromInterval(ReadCalendarInterval(trimmed));
    case EditValueKind::ClockInterval:
        return FromInterval(ReadClockInterval(trimmed));
    }
    return Invalid;
}

// A snapshot of the clock and the settings. A context kept for later use goes on reading "now" and
// "tomorrow" from the moment it was made.
ParseContext CurrentParseContext()
{
    // The formatters' own settings, so that what they write always reads back.
    const FormatLocale& locale = FormatLocale::Current();
    return {.now = DateToday(),
            .firstDayOfWeek = Preferences().GetFirstDayOfWeek(),
            .clock24Hours = locale.clock24Hour,
            .monthFirst = locale.monthFirst,
            .currencySymbol = locale.currency.symbol,
            .decimalSeparator = locale.currency.decimalSeparator};
}
