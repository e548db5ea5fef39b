/*
 * Reads and writes a time of day as text, and opens the ruler dialog for it. Typed intervals are
 * resolved to a time here, against the caller's value, a base or the clock.
 */
#include "controls/time/OXTimeEdit.h"

#include "controls/Placement.h"
#include "controls/time/TimePicking.h"
#include "engine/format/Formatting.h"
#include "os/Clock.h"
#include "ui/Icons.h"

namespace {

constexpr int TimeTextLimit = 9;

int TimeOrNow(int minute)
{
    return minute == NoTime ? DateToday().Minute() : minute;
}

// With current 600 and base 540, a signed +30 gives 630. A bare 30 counts from the base and gives
// 570, or 510 when subtracted.
int ApplyInterval(const IntervalValue& interval, int current, int base, BareInterval bareInterval)
{
    if (interval.sign != IntervalSign::None)
        return current + interval.amount;
    const int reference = base == NoTime ? current : base;
    return bareInterval == BareInterval::Add ? reference + interval.amount : reference - interval.amount;
}

} // namespace

OXTimeEdit::OXTimeEdit(QWidget* parent)
    : PickerEdit(EditValueKind::Time, TimeTextLimit, parent)
{
    AddPickerButton(Icon("controls/pick-time"), "Choose on the time ruler (Down)");
    SetSampleText("Unchanged");
}

void OXTimeEdit::SetTime(int minute)
{
    m_lastSet = minute;
    setText(FormatTimeOfDay(minute));
}

ParseResult OXTimeEdit::GetTime(int& minute, int base, BareInterval bareInterval, OnInvalid onInvalid) const
{
    const ParsedValue value = ParseText({}, onInvalid);
    if (value.result == ParseResult::Empty)
        minute = NoTime;
    else if (value.result == ParseResult::TimeOfDay)
        minute = static_cast<int>(value.number);
    else if (value.result == ParseResult::Interval)
        minute = std::clamp(ApplyInterval(value.interval, TimeOrNow(minute), base, bareInterval), 0, MinutesPerDay);
    return value.result;
}

bool OXTimeEdit::RunStandardPicker()
{
    // Unreadable text leaves this value, so the picker then opens at the time last set, or at the
    // current time if there was none.
    int minute = m_lastSet;
    GetTime(minute, NoTime, BareInterval::Add, OnInvalid::StaySilent);
    const std::optional<int> chosen = PickTime(this, TimeOrNow(minute), m_pickerCaption, ScreenRect(*this));
    if (chosen)
        SetTime(*chosen);
    // After a cancelled dialog the text stays untouched.
    return chosen.has_value();
}
