// Shows one alarm or urgent message, and lets the user clear it, snooze it or look at its entry.
#pragma once

#include "engine/alarms/KVAlarmFile.h"
#include "ui/OXDialog.h"

#include <chrono>

class QCheckBox;
class QRadioButton;

class OXAlarmDlg : public OXDialog {
    Q_OBJECT

public:
    explicit OXAlarmDlg(const AlarmRecord& alarm);

    /// Counts the time since the last tick of the main timer: an unanswered alarm sounds again, and in the end
    /// snoozes itself.
    void Tick(std::chrono::milliseconds elapsed);

    bool IsSnoozed() const;
    bool IsDisabled() const;
    bool WantsView() const { return m_wantsView; }

private:
    void CmView();
    void SnoozeNow();
    bool HasWaited(int minutes) const;

    QRadioButton* m_snooze;
    QCheckBox* m_disable;
    std::chrono::milliseconds m_waited{0};
    bool m_wantsView = false;
};
