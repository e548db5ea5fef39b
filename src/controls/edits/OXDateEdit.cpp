/*
 * Turns a packed date into text and back, and lets the calendar fill the field. The date last set
 * is kept, because the picker needs a day to start from when the text cannot be read.
 */
#include "controls/edits/OXDateEdit.h"

#include "controls/Placement.h"
#include "controls/calendar/OXCalendarDlg.h"
#include "os/Clock.h"
#include "ui/Icons.h"

namespace {

constexpr int DateTextLimit = 19;

} // namespace

OXDateEdit::OXDateEdit(QWidget* parent)
    : PickerEdit(EditValueKind::Date, DateTextLimit, parent)
{
    AddPickerButton(Icon("controls/pick-date"), "Choose from the calendar (Down)");
    SetSampleText("Wed 00/00/0000");
}

void OXDateEdit::SetDate(PackedDateTime date)
{
    m_lastSet = date;
    setText(date.HasDate() ? FormatDate(date, m_style) : QString());
}

ParseResult OXDateEdit::GetDate(PackedDateTime& date, WhenEmpty whenEmpty, OnInvalid onInvalid) const
{
    const ParsedValue value = ParseText({.allowEmpty = true, .baseDate = date}, onInvalid);
    if (value.result == ParseResult::Empty) {
        // Year 0 stands for no date, while month and day survive for the caller.
        const PackedDateTime noDate(0, date.Month(), date.Day());
        date = (whenEmpty == WhenEmpty::ClearDate ? noDate : DateToday()).WithMinute(date.Minute());
    } else if (value) {
        date = value.date.WithMinute(date.Minute());
    }
    return value.result;
}

bool OXDateEdit::RunStandardPicker()
{
    // A relative text such as "+2 w" counts from the date last set, and an invalid one opens the
    // calendar on that date.
    PackedDateTime date = m_lastSet;
    GetDate(date, WhenEmpty::UseToday, OnInvalid::StaySilent);
    const std::optional<PackedDateTime> chosen = PickDate(this, date, ScreenRect(*this));
    if (chosen)
        SetDate(*chosen);
    return chosen.has_value();
}
