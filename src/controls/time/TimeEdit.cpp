/*
 * Checks a time while it is being typed and turns the text into a minute of the day. Each accepted
 * key that adds text is followed by a pass that takes out the first character that cannot stand
 * where it is. Commit compares the text with the time last set and, if they differ, emits what
 * ReadTime makes of it. The field keeps its old time until SetTime is called.
 */
#include "controls/time/TimeEdit.h"

#include "controls/parser/DateTimeTokens.h"
#include "os/Clock.h"
#include "ui/MessageBoxes.h"

#include <QKeyEvent>
#include <QRegularExpression>

namespace {

constexpr int HoursPerHalfDay = 12;
constexpr int TimeTextLimit = 10;
constexpr int LongestRelativeText = 3;
constexpr QStringView AcceptedKeys = u"0123456789.+-:apm";

bool IsRelative(const QString& text)
{
    return text.startsWith('+') || text.startsWith('-');
}

bool IsDigitUpTo(QChar character, char16_t highest)
{
    return IsAsciiDigit(character) && character <= highest;
}

// The first digit limits the second, so "25" loses its 5 while "19" stays. At place 3 a colon just
// before means tens of minutes: "12:7" loses the 7, but "9:37" keeps it.
bool FitsItsPlace(const QString& text, qsizetype place)
{
    const QChar character = text[place];
    switch (place) {
    case 0:
        return IsAsciiDigit(character);
    case 1:
        return character == ':' || IsDigitUpTo(character, text[0] == '2' ? u'4' : u'9');
    case 2:
        return character == ':' || IsDigitUpTo(character, u'5');
    case 3:
        return IsDigitUpTo(character, text[2] == ':' ? u'5' : u'9');
    default:
        return character.isLetterOrNumber();
    }
}

// The colon is required but the minutes may be missing, so "9:" gives 540. "12:30P" stays 750 and
// "12:30A" becomes 30. "24:00" gives 1440, the highest value accepted, and "24:01" beeps. Text
// that does not match the pattern gives nothing, without a beep.
std::optional<int> ParseTimeText(const QString& text)
{
    static const QRegularExpression Pattern(R"(^(\d{1,2}):(\d{0,2})(?:([AP])\.?(?:M\.?)?)?$)");
    const QRegularExpressionMatch match = Pattern.match(text.toUpper());
    if (!match.hasMatch())
        return std::nullopt;

    int hours = match.captured(1).toInt();
    const int minutes = match.captured(2).toInt();
    const QString half = match.captured(3);
    if (half == "P" && hours != HoursPerHalfDay)
        hours += HoursPerHalfDay;
    else if (half == "A" && hours == HoursPerHalfDay)
        hours = 0;

    const int minuteOfDay = hours * MinutesPerHour + minutes;
    if (minutes >= MinutesPerHour || minuteOfDay > MinutesPerDay) {
        ErrorBeep();
        return std::nullopt;
    }
    return minuteOfDay;
}

} // namespace

TimeEdit::TimeEdit(QWidget* parent)
    : OXEdit(TimeTextLimit, OXEditCaps::None, parent)
{
    SetSampleText("00:00 AM  ");
    connect(this, &OXEdit::FocusLost, this, &TimeEdit::Commit);
}

QString TimeEdit::FormatTime(int minute)
{
    if (minute == MinutesPerDay)
        return "24:00";
    return QTime(minute / MinutesPerHour, minute % MinutesPerHour).toString(u"hh:mm AP");
}

void TimeEdit::SetTime(int minute)
{
    m_time = minute;
    setText(FormatTime(minute));
}

void TimeEdit::Commit()
{
    if (text() != FormatTime(m_time))
        emit TimeEntered(ReadTime());
}

// With the clock at 10:00, "+2" gives 720 and "-.5" gives 570. A result outside the day falls back
// to m_time, whereas unreadable text gives nothing.
std::optional<int> TimeEdit::ReadTime() const
{
    const QString typed = text().remove(' ');
    if (!IsRelative(typed))
        return ParseTimeText(typed);

    bool isNumber = false;
    const double hours = typed.toDouble(&isNumber);
    if (!isNumber || typed.size() > LongestRelativeText)
        return std::nullopt;
    const int minute = DateToday().Minute() + static_cast<int>(hours * MinutesPerHour);
    return minute >= 0 && minute <= MinutesPerDay ? minute : m_time;
}

void TimeEdit::keyPressEvent(QKeyEvent* event)
{
    const QString key = TypedText(*event);
    // An empty text counts as contained, so a key for which TypedText gives none is still passed
    // on.
    if (!AcceptedKeys.contains(key, Qt::CaseInsensitive))
        return;
    OXEdit::keyPressEvent(event);

    QString typed = text().remove(' ');
    // A period is left alone until the next key, whose check takes it out: "9:30A." followed by M
    // becomes "9:30AM".
    if (key.isEmpty() || key == "." || IsRelative(typed))
        return;
    for (qsizetype place = 0; place < typed.size(); ++place) {
        if (!FitsItsPlace(typed, place)) {
            setText(typed.remove(place, 1));
            return;
        }
    }
}
