// The edits for numbers and intervals, which differ only in their grammar and their length.
#pragma once

#include "controls/edits/OXEdit.h"

template <EditValueKind Kind, int Limit>
class NumberEdit : public OXEdit {
public:
    explicit NumberEdit(QWidget* parent = nullptr)
        : OXEdit(Kind, Limit, parent)
    {
        SetSampleText(QString(Limit, '0'));
    }
};

/// A whole number.
using OXIntEdit = NumberEdit<EditValueKind::Integer, 5>;
/// Money or a measure, in thousandths.
using OXRealEdit = NumberEdit<EditValueKind::Amount, 14>;
/// A length of time, in tenths of a minute.
using OXRealTIEdit = NumberEdit<EditValueKind::Duration, 11>;
/// Days, weeks, months or years.
using OXIntTIEdit = NumberEdit<EditValueKind::CalendarInterval, 11>;
/// Minutes or hours.
using OXHoursMinTIEdit = NumberEdit<EditValueKind::ClockInterval, 11>;
