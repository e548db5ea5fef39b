// The fields of a phone call: who, when, how long, and what came of it.
#pragma once

#include "entry/form/CallTimer.h"
#include "entry/form/DatedForm.h"
#include "entry/form/TextFields.h"

class OXEdit;
class PhoneFields;
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class TimeFields;
class TimerSign;

class PhoneCallForm : public DatedForm {
public:
    explicit PhoneCallForm(EntryDraft& draft);

    QWidget* Read() override;
    QWidget* FirstField() const override;
    void Tick() override;
    void StopCallTimer() override;

private:
    QWidget* CreateDirectionRow();
    QLayout* CreateNumberRow();
    QWidget* CreateTimerRow();
    void FillStatusList();
    /// The statuses may be renamed while the dialog is open.
    void ShowStatusNames();
    void SetTimerRunning(bool running);
    bool ReadCallLength();
    void ShowLength();
    void ReadMarks();

    TextFields m_texts;
    CallTimer m_timer;
    TimeFields* m_times;
    PhoneFields* m_phone = nullptr;
    QLabel* m_nameLabel = nullptr;
    QRadioButton* m_incoming;
    QRadioButton* m_outgoing;
    OXEdit* m_length;
    /// What the form put into that field. Any other text there is the user's.
    QString m_lengthText;
    QRadioButton* m_timerOff;
    TimerSign* m_sign;
    QComboBox* m_status;
    QCheckBox* m_alarm;
    QCheckBox* m_purge;
};
