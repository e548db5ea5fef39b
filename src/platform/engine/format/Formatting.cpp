/*
 * Turns dates, times, lengths, amounts and priorities into the texts shown to the user. Lengths
 * and amounts are split with whole-number arithmetic, so no floating-point error gets in.
 * FormatFixedPoint chooses the unit and hands whole minutes to FormatDuration, the rest to
 * DecimalLength; FormatMoney fills a pattern from MoneyPattern with the digits from MoneyNumber.
 */
#include "engine/format/Formatting.h"

namespace {

constexpr char NoValue[] = "None";
constexpr int Decimal = 10;
constexpr int TenthsPerHour = TenthsPerMinute * MinutesPerHour;
constexpr int TenthsPerDay = TenthsPerMinute * MinutesPerDay;
/// The value parser takes no larger number before a unit.
constexpr int MaxUnitCount = 999;

/// $ stands for the symbol and n for the number.
constexpr const char* NegativeMoneyPatterns[] = {"($n)", "-$n",  "$-n",  "$n-",  "(n$)", "-n$",  "n-$",   "n$-",
                                                 "-n $", "-$ n", "n $-", "$ n-", "$ -n", "n- $", "($ n)", "(n $)"};

QString Padded(qint64 number, int digits)
{
    return QString::number(number).rightJustified(digits, u'0');
}

/// The fraction is rounded up, because the parser cuts it off, and is just long enough to give the same tenths back.
QString DecimalLength(qint64 tenths, int tenthsPerUnit, const QString& unit)
{
    // Finds the smallest power of ten that is not below the unit: 10 for minutes, 1000 for hours
    // and 100000 for days. The fraction therefore stays below the scale even when rounded up, and
    // never carries into the whole part.
    qint64 scale = 1;
    int digits = 0;
    for (; scale < tenthsPerUnit; scale *= Decimal)
        ++digits;
    // For 10001 tenths in hours the rest is 401, which gives 669 and so "16.669 Hr". Reading that
    // back, 0.669 of 600 is 401.4, cut to 401.
    const qint64 fraction = (tenths % tenthsPerUnit * scale + tenthsPerUnit - 1) / tenthsPerUnit;
    QString decimals = Padded(fraction, digits);
    while (decimals.endsWith(u'0'))
        decimals.chop(1);
    const QString whole = QString::number(tenths / tenthsPerUnit);
    return (decimals.isEmpty() ? whole : whole + u'.' + decimals) + u' ' + unit;
}

/// Fewer than two digits never hide hundredths that are there.
QString MoneyNumber(quint64 hundredths, const CurrencySettings& currency)
{
    constexpr int HundredthsPerUnit = 100;
    constexpr int MaxDigits = 3;
    // Starts with three decimals and drops zeros down to the wanted count. With digits at 0, 1250
    // hundredths become "12.5" and 1200 become "12"; a count above three still gives three.
    QString decimals = Padded(static_cast<qint64>(hundredths % HundredthsPerUnit), 2).leftJustified(MaxDigits, u'0');
    while (decimals.size() > currency.digits && decimals.endsWith(u'0'))
        decimals.chop(1);
    const QString whole = QString::number(hundredths / HundredthsPerUnit);
    return decimals.isEmpty() ? whole : whole + currency.decimalSeparator + decimals;
}

QString MoneyPattern(bool negative, const CurrencySettings& currency)
{
    if (!negative)
        return currency.symbolFollows ? "n$" : "$n";
    // The style comes from the profile and may be any number, so one outside the table falls back
    // to the first pattern.
    const bool known = currency.negativeStyle >= 0 && currency.negativeStyle < std::ssize(NegativeMoneyPatterns);
    return NegativeMoneyPatterns[known ? currency.negativeStyle : 0];
}

} // namespace

QString FormatDate(PackedDateTime date, DateStyle style, const FormatLocale& locale)
{
    if (!date.HasDate())
        return NoValue;
    const QString day = QString::number(date.Day());
    const QString month = QString::number(date.Month());
    const QString year = QString::number(date.Year());
    const QString dayAndMonth = locale.monthFirst ? month + u'/' + day : day + u'/' + month;
    switch (style) {
    case DateStyle::Numeric:
        break;
    case DateStyle::WeekdayNoYear:
        return ShortWeekdayName(date.DayOfWeek()) + u' ' + dayAndMonth;
    case DateStyle::MonthName:
        return ShortMonthName(date.Month()) + u' ' + day + ", " + year;
    case DateStyle::WithWeekday:
        return ShortWeekdayName(date.DayOfWeek()) + u' ' + dayAndMonth + u'/' + year;
    case DateStyle::Long: {
        const QString pattern = locale.monthFirst ? "%1, %2 %3, %4" : "%1, %3 %2 %4";
        return pattern.arg(WeekdayName(date.DayOfWeek()), MonthName(date.Month()), day, year);
    }
    }
    return dayAndMonth + u'/' + year;
}

QString FormatTimeOfDay(int minute, const FormatLocale& locale)
{
    // MinutesPerDay itself is allowed, as the end of a day, and comes out as "24:00" on the
    // 24-hour clock.
    if (minute < 0 || minute > MinutesPerDay)
        return NoValue;
    const int hour = minute / MinutesPerHour;
    const QString minutes = u':' + Padded(minute % MinutesPerHour, 2);
    if (locale.clock24Hour)
        return Padded(hour, 2) + minutes;
    if (minute == MinutesPerDay)
        return "Midnight";
    constexpr int HoursOnDial = HoursPerDay / 2;
    // Hours 0 and 12 both read 12 on the dial: minute 0 is "12:00 am" and minute 750 is "12:30
    // pm".
    const int dialHour = hour % HoursOnDial == 0 ? HoursOnDial : hour % HoursOnDial;
    return QString::number(dialHour) + minutes + (minute < Noon ? " am" : " pm");
}

QString FormatDuration(qint64 minutes)
{
    if (minutes < MinutesPerHour)
        return QString::number(minutes) + " Min";
    const QString hours = QString::number(minutes / MinutesPerHour);
    const qint64 rest = minutes % MinutesPerHour;
    return (rest == 0 ? hours : hours + u':' + Padded(rest, 2)) + " Hr";
}

QString FormatFixedPoint(qint64 tenths)
{
    tenths = std::max<qint64>(tenths, 0);
    // Tested before whole minutes, because FormatDuration would write more hours than the parser
    // takes. From 1000 hours on, days are used: 600000 tenths become "41.66667 Day".
    if (tenths / TenthsPerHour > MaxUnitCount)
        return DecimalLength(tenths, TenthsPerDay, "Day");
    if (tenths % TenthsPerMinute == 0)
        return FormatDuration(tenths / TenthsPerMinute);
    // Only lengths with a part of a minute get here. 905 tenths stay "90.5 Min"; from 1000 minutes
    // on they are written in hours.
    if (tenths / TenthsPerMinute > MaxUnitCount)
        return DecimalLength(tenths, TenthsPerHour, "Hr");
    return DecimalLength(tenths, TenthsPerMinute, "Min");
}

QString FormatMoney(qint64 hundredths, const FormatLocale& locale)
{
    const bool negative = hundredths < 0;
    // Negating as unsigned also works for the lowest qint64, whose magnitude does not fit the
    // signed type.
    const quint64 magnitude = negative ? 0 - static_cast<quint64>(hundredths) : static_cast<quint64>(hundredths);
    // The number goes in before the symbol, so that an "n" within the symbol is not taken for the
    // placeholder.
    return MoneyPattern(negative, locale.currency)
        .replace(u'n', MoneyNumber(magnitude, locale.currency))
        .replace(u'$', locale.currency.symbol);
}

QString FormatEntryField(int priority)
{
    constexpr int Lowest = 100;
    if (priority < 0 || priority > Lowest)
        return "No";
    if (priority == 0)
        return "High";
    if (priority == Lowest)
        return "Low";
    if (priority < Decimal)
        return QString::number(priority);
    // The tens choose the letter and the ones follow it: 10 is "A", 25 is "B5" and 99 is "I9".
    const QString letter = QChar(u'A' + priority / Decimal - 1);
    return priority % Decimal == 0 ? letter : letter + QString::number(priority % Decimal);
}
