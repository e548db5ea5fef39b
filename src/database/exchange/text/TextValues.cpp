/*
 * Parses single values of an imported record into the units that entries store, and returns
 * nothing for a text it cannot read. Forms that the organizer's own parsers do not expect, such as
 * seconds, grouping commas and accounting brackets, are first stripped or rewritten, and the rest
 * is left to those parsers. The functions keep no state between calls.
 */
#include "database/exchange/text/TextValues.h"

#include "controls/parser/DateText.h"
#include "controls/parser/DateTimeTokens.h"
#include "controls/parser/IntervalText.h"
#include "controls/parser/TimeText.h"
#include "controls/parser/ValueParser.h"

#include <QRegularExpression>

namespace {

constexpr int ThousandthsPerHundredth = 10;

// A bare number has no unit and counts as days. Units not listed here are refused.
constexpr std::pair<IntervalUnit, DateUnit> NoticeUnits[] = {{IntervalUnit::None, DateUnit::Day},
                                                             {IntervalUnit::Day, DateUnit::Day},
                                                             {IntervalUnit::Week, DateUnit::Week},
                                                             {IntervalUnit::Month, DateUnit::Month},
                                                             {IntervalUnit::Year, DateUnit::Year}};

QString WithoutSeconds(QString text)
{
    // Drops a pair of digits that follows another colon and pair, so "9:30:00 AM" becomes "9:30
    // AM" while "9:30" has nothing to match.
    static const QRegularExpression seconds("(?<=:[0-9]{2}):[0-9]{2}");
    return text.count(u':') > 1 ? text.remove(seconds) : text;
}

} // namespace

std::optional<PackedDateTime> ReadImportedDate(const QString& text, const ParseContext& context)
{
    // The parser would take a name such as "Monica" for a weekday.
    if (std::ranges::none_of(text, IsAsciiDigit))
        return std::nullopt;
    static const QRegularExpression trailingTime("[ T][0-9]{1,2}:[0-9]{2}.*$");
    // "2026-03-11T09:30" is cut to "2026-03-11" here. The ISO parser would otherwise not accept it
    // as a date alone.
    const QString day = text.contains(u':') ? QString(text).remove(trailingTime) : text;

    if (const QDate iso = QDate::fromString(day, Qt::ISODate); iso.isValid()) {
        // A valid ISO date outside the covered years is refused at once and does not get a second
        // try with the general parser.
        const bool isCovered = iso.year() >= FirstYear && iso.year() <= LastYear;
        return isCovered ? std::optional(PackedDateTime::FromQDate(iso, NoTime)) : std::nullopt;
    }
    const std::optional<PackedDateTime> date = ReadDate(day, context);
    return date ? std::optional(date->WithMinute(NoTime)) : std::nullopt;
}

std::optional<int> ReadImportedTime(const QString& text, const ParseContext& context)
{
    return ReadTimeOfDay(WithoutSeconds(text), context);
}

std::optional<qint64> ReadImportedAmount(const QString& text, const ParseContext& context)
{
    static const QRegularExpression signAndBlanks(R"([-()\s\x{A0}])");
    // A comma is removed only between a digit and exactly three more, so "1,200" becomes 1200 but
    // "12,50" keeps its comma.
    static const QRegularExpression groupingCommas("(?<=[0-9]),(?=[0-9]{3}(?![0-9]))");
    static const QRegularExpression groupingPeriods(R"((?<=[0-9])\.(?=[0-9]{3}(?![0-9])))");

    QString number = QString(text).remove(context.currencySymbol);
    const bool negative = number.startsWith(u'-') || number.endsWith(u'-') || number.startsWith(u'(');
    // In a text such as "5-3" the hyphen is no sign. Stripping it below would read the amount as
    // 53.
    if (!negative && number.contains(u'-'))
        return std::nullopt;
    number.remove(signAndBlanks).remove(context.decimalSeparator == u"," ? groupingPeriods : groupingCommas);

    const ParsedValue value = ParseDateTimeText(EditValueKind::Amount, number, {}, context);
    if (!value)
        return std::nullopt;
    // The parser gives thousandths, rounded here to the nearest hundredth. "($5.00)" with "$" as
    // the currency is 5000 thousandths, then 500, and returns -500. The sign was taken off before,
    // so adding half always rounds away from zero.
    const qint64 hundredths = (value.number + ThousandthsPerHundredth / 2) / ThousandthsPerHundredth;
    return negative ? -hundredths : hundredths;
}

std::optional<int> ReadImportedDuration(const QString& text, const ParseContext& context)
{
    const ParsedValue value = ParseDateTimeText(EditValueKind::Duration, WithoutSeconds(text), {}, context);
    return value && value.interval.amount >= 0 ? std::optional(value.interval.amount) : std::nullopt;
}

std::optional<AdvanceNotice> ReadImportedNotice(const QString& text)
{
    const std::optional<IntervalValue> interval = ReadCalendarInterval(text);
    for (const auto& [intervalUnit, unit] : NoticeUnits) {
        if (interval && interval->unit == intervalUnit && interval->amount >= 0)
            return AdvanceNotice{interval->amount, unit};
    }
    return std::nullopt;
}

std::optional<int> ReadImportedCount(const QString& text)
{
    bool isNumber = false;
    // toInt() takes whole numbers without grouping, so "1,200" and "3.5" are refused.
    const int count = text.toInt(&isNumber);
    return isNumber && count >= 0 ? std::optional(count) : std::nullopt;
}

std::optional<bool> ReadImportedFlag(const QString& text, const QString& yes, const QString& no)
{
    if (QStringList{yes, "Yes", "True", "1"}.contains(text, Qt::CaseInsensitive))
        return true;
    if (QStringList{no, "No", "False", "0"}.contains(text, Qt::CaseInsensitive))
        return false;
    return std::nullopt;
}
