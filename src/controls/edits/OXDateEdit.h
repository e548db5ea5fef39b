// The edit for a date, typed freely or picked from the calendar.
#pragma once

#include "controls/edits/PickerEdit.h"
#include "engine/format/Formatting.h"

enum class WhenEmpty { UseToday, ClearDate };

class OXDateEdit : public PickerEdit {
public:
    explicit OXDateEdit(QWidget* parent = nullptr);

    /// How SetDate and the picker write a date.
    void SetDateStyle(DateStyle style) { m_style = style; }
    /// A date without a year empties the field.
    void SetDate(PackedDateTime date);

    /// Replaces the day of `date`, which is also what "+2 w" moves, and keeps its minute. An invalid text leaves it.
    ParseResult GetDate(PackedDateTime& date, WhenEmpty whenEmpty, OnInvalid onInvalid = OnInvalid::Beep) const;

private:
    bool RunStandardPicker() override;

    DateStyle m_style = DateStyle::Numeric;
    PackedDateTime m_lastSet;
};
