// The edit for a time of day, typed freely or picked on the ruler.
#pragma once

#include "controls/edits/PickerEdit.h"

/// What an interval without a sign, such as "30 min", does to the base time.
enum class BareInterval { Add, Subtract };

class OXTimeEdit : public PickerEdit {
public:
    explicit OXTimeEdit(QWidget* parent = nullptr);

    void SetPickerCaption(const QString& caption) { m_pickerCaption = caption; }
    void SetTime(int minute);

    /// Replaces `minute`, with NoTime for an empty text; an invalid text leaves it. "+30 min" moves `minute` itself,
    /// or the current time when it is NoTime. So does "30 min", unless there is a `base` to count from.
    ParseResult GetTime(int& minute, int base = NoTime, BareInterval bareInterval = BareInterval::Add,
                        OnInvalid onInvalid = OnInvalid::Beep) const;

private:
    bool RunStandardPicker() override;

    QString m_pickerCaption = "Time Input";
    int m_lastSet = NoTime;
};
