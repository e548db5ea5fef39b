/*
 * Puts an integer edit into a spin box and keeps the value as text alone. GetValue parses and
 * checks it on demand, and stepBy goes through GetValue before it writes the new number.
 */
#include "controls/edits/OXSpinEditCtrl.h"

#include "controls/edits/NumberEdits.h"

OXSpinEditCtrl::OXSpinEditCtrl(QWidget* parent)
    : QAbstractSpinBox(parent)
    , m_edit(new OXIntEdit)
{
    // The spin box takes ownership of the edit here.
    setLineEdit(m_edit);
}

void OXSpinEditCtrl::SetRangeAndValue(int minimum, int maximum, SpinExtra extra, int value)
{
    // For 1 to 31 with "Last", both m_lastValue and m_maximum become 32, so that "Last" passes the
    // range check.
    m_lastValue = extra == SpinExtra::Last ? std::optional(maximum + 1) : std::nullopt;
    m_minimum = minimum;
    m_maximum = m_lastValue.value_or(maximum);
    ShowValue(value);
}

Fallible<int> OXSpinEditCtrl::GetValue(OnInvalid onInvalid) const
{
    const ParsedValue value = m_edit->ParseText({.lastValue = m_lastValue}, onInvalid);
    if (!value)
        return Result::InvalidArgument;
    if (value.number < m_minimum || value.number > m_maximum)
        return Result::OutOfRange;
    return static_cast<int>(value.number);
}

void OXSpinEditCtrl::stepBy(int steps)
{
    // A text that is unreadable or out of range counts as the minimum: for 1 to 10, a step up from
    // "abc" shows 2.
    const int typed = GetValue(OnInvalid::StaySilent).ValueOr(m_minimum);
    ShowValue(std::clamp(typed + steps, m_minimum, m_maximum));
    m_edit->selectAll();
}

QSize OXSpinEditCtrl::sizeHint() const
{
    const int height = QAbstractSpinBox::sizeHint().height();
    return {m_edit->sizeHint().width() + height / 2, height};
}

QAbstractSpinBox::StepEnabled OXSpinEditCtrl::stepEnabled() const
{
    return isReadOnly() ? StepNone : StepUpEnabled | StepDownEnabled;
}

void OXSpinEditCtrl::ShowValue(int value)
{
    m_edit->setText(value == m_lastValue ? "Last" : QString::number(value));
}
