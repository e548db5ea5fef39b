// Shows one alarm or urgent message, and lets the user clear it, snooze it or look at its entry.
#pragma once

#include "engine/alarms/KVAlarmFile.h"
#include "ui/OXDialog.h"

class QCheckBox;
class QRadioButton;

class OXAlarmDlg : public OXDialog {
    Q_OBJECT

public:
    explicit OXAlarmDlg(const AlarmRecord& alarm);

    /// Counts one tick of the main timer: an unanswered alarm sounds again, and in the end snoozes itself.
    void Tick();

    bool IsSnoozed() const;
    bool IsDisabled() const;
    bool WantsView() const { return m_wantsView; }

private:
    void CmView();
    void SnoozeNow();
    bool HasWaited(int minutes) const;

    QRadioButton* m_snooze;
    QCheckBox* m_disable;
    qint64 m_ticks = 0;
    bool m_wantsView = false;
};
