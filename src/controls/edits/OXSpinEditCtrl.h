// A number with spin buttons, which may offer "Last" above its highest value.
#pragma once

#include "controls/edits/OXEdit.h"
#include "os/Result.h"

#include <QAbstractSpinBox>

enum class SpinExtra {
    None,
    /// "Last" reads as the maximum plus one.
    Last,
};

class OXSpinEditCtrl : public QAbstractSpinBox {
public:
    explicit OXSpinEditCtrl(QWidget* parent = nullptr);

    void SetRangeAndValue(int minimum, int maximum, SpinExtra extra, int value);
    /// Fails with Result::InvalidArgument when the text is no number, and else with Result::OutOfRange.
    Fallible<int> GetValue(OnInvalid onInvalid = OnInvalid::Beep) const;
    OXEdit& Edit() const { return *m_edit; }

    void stepBy(int steps) override;
    QSize sizeHint() const override;

private:
    StepEnabled stepEnabled() const override;
    void ShowValue(int value);

    OXEdit* m_edit;
    int m_minimum = 0;
    int m_maximum = 0;
    std::optional<int> m_lastValue;
};
