// The reader of what users type into fields, and of the values of imported text: any text gives a value of its kind,
// or none.
#include "controls/parser/ValueParser.h"
#include "support/Fuzzer.h"

namespace {

// There are eight kinds, so the remainder in SettingOf is just the low three bits of the first
// byte and leaves the option bits from 0x08 up independent. Another kind would mix the two, and a
// new order would change what existing inputs mean.
constexpr EditValueKind Kinds[] = {
    EditValueKind::PlainText, EditValueKind::Integer,  EditValueKind::Amount,           EditValueKind::Date,
    EditValueKind::Time,      EditValueKind::Duration, EditValueKind::CalendarInterval, EditValueKind::ClockInterval};
constexpr int MinutesPerDay = 24 * MinutesPerHour;

/// The first two bytes of an input choose the field and the user's habits; the rest is the text.
struct Setting {
    EditValueKind kind;
    ParseOptions options;
    ParseContext context;
};

// Turns two bytes into a setting, with every value allowed. A first byte of 0x2B, for example,
// gives index 3, a date, with empty text allowed and a base date, but no last value.
Setting SettingOf(quint8 first, quint8 second)
{
    Setting setting{Kinds[first % std::size(Kinds)], {}, {}};
    setting.options.allowEmpty = first & 0x08;
    if (first & 0x10)
        setting.options.lastValue = 31;
    // An hour before the end of a year, so that a short interval already crosses day, month and
    // year.
    if (first & 0x20)
        setting.options.baseDate = {1999, 12, 31, 23 * MinutesPerHour};
    // The odd case is one minute before March, as 2026 is not a leap year; the even case is an
    // ordinary morning.
    setting.context.now = second & 0x01 ? PackedDateTime{2026, 2, 28, 23 * MinutesPerHour + 59}
                                        : PackedDateTime{2026, 3, 11, 9 * MinutesPerHour};
    setting.context.clock24Hours = second & 0x02;
    setting.context.monthFirst = !(second & 0x04);
    // The shift keeps bit 0x80 as well, so the choice of currency also moves the weekday: 0x00
    // gives 0, while 0x80 gives 16 % 7 = 2. The remainder keeps the value from 0 to 6.
    setting.context.firstDayOfWeek = Weekday((second >> 3) % 7);
    if (second & 0x80) {
        setting.context.currencySymbol = "kr";
        setting.context.decimalSeparator = ",";
    }
    return setting;
}

// Tests only what must hold for any text and setting, not whether the text was understood
// correctly. Results not listed here pass unchecked.
void Check(const Setting& setting, const ParsedValue& value)
{
    switch (value.result) {
    case ParseResult::Date:
        if (!value.date.IsValid())
            FuzzFailure("a date that does not exist was read");
        break;
    case ParseResult::TimeOfDay:
        // Midnight at the end of the day is the day's last minute plus one.
        if (value.number < 0 || value.number > MinutesPerDay)
            FuzzFailure("a time outside the day was read");
        break;
    case ParseResult::Amount:
    case ParseResult::Integer:
        if (value.number < 0)
            FuzzFailure("a negative number was read");
        break;
    case ParseResult::Interval:
        // Only a date field is held to a valid date here; an interval read for another kind
        // passes.
        if (setting.kind == EditValueKind::Date && !value.date.IsValid())
            FuzzFailure("a date was moved outside the calendar");
        break;
    default:
        break;
    }
}

} // namespace

std::vector<QByteArray> Seeds()
{
    // The index stays below 8, so no option bit is set, and the zero second byte means the morning
    // of 11 March 2026, a 12-hour clock and the month first. That byte is built with a count
    // because a "\0" literal would be appended as an empty string.
    const auto seed = [](EditValueKind kind, const char* text) {
        const int index = int(std::ranges::find(Kinds, kind) - std::begin(Kinds));
        return QByteArray(1, char(index)) + QByteArray(1, '\0') + text;
    };
    return {seed(EditValueKind::Date, "3/15"),
            seed(EditValueKind::Date, "next fri"),
            seed(EditValueKind::Date, "+2 w"),
            seed(EditValueKind::Date, "2026-02-29"),
            seed(EditValueKind::Time, "930"),
            seed(EditValueKind::Time, "noon"),
            seed(EditValueKind::Time, "+30 min"),
            seed(EditValueKind::Duration, "1:30"),
            seed(EditValueKind::Duration, "1.5 h"),
            seed(EditValueKind::CalendarInterval, "999 years"),
            seed(EditValueKind::ClockInterval, "99 min"),
            seed(EditValueKind::Amount, "$12.50"),
            seed(EditValueKind::Integer, "Last")};
}

void FuzzOne(const QByteArray& input)
{
    // Two bytes are enough: they leave an empty text, which is worth reading because allowEmpty
    // may be on or off.
    if (input.size() < 2)
        return;
    const Setting setting = SettingOf(quint8(input[0]), quint8(input[1]));
    // fromUtf8() puts replacement characters where bytes are not valid UTF-8, so any input becomes
    // a text for the parser.
    const QString text = QString::fromUtf8(input.sliced(2));
    Check(setting, ParseDateTimeText(setting.kind, text, setting.options, setting.context));
}
