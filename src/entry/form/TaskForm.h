// The fields of a task: when it is due, its priority, the time spent on it, and when it was finished.
#pragma once

#include "entry/form/DatedForm.h"

class OXDateEdit;
class OXEdit;
class OXPriorityEdit;
class QFormLayout;
class QLabel;
class TimerSign;

class TaskForm : public DatedForm {
public:
    explicit TaskForm(EntryDraft& draft);

    QWidget* Read() override;
    bool CanFinish() const override { return !Record().finished; }
    void Finish() override;
    void Tick() override;

private:
    QLayout* CreateTimingRow();
    bool ReadFinishedOn();
    bool ReadPriority();
    void ShowPriority();
    bool ReadTimeSpent();
    void ShowTimeSpent();
    void ShowTimerState();
    void ShowFinishedOn();
    void CmTimingInfo();

    OXPriorityEdit* m_priority;
    OXEdit* m_timeSpent;
    /// What the form put into that field. Any other text there is the user's.
    QString m_timeSpentText;
    TimerSign* m_sign;
    QLabel* m_timerState;
    OXDateEdit* m_finishedOn;
    QFormLayout* m_rows;
};
