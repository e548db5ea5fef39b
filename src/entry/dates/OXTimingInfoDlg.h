// The Timing Information dialog: when a task was started, and whether its timer runs.
#pragma once

#include "entry/dates/EditMode.h"
#include "os/PackedDateTime.h"
#include "ui/OXDialog.h"

class OXDateEdit;
class OXEdit;
class OXEntry;
class OXTimeEdit;
class QRadioButton;

/// Reads a task's Time Spent field, which sets the time or, after a sign, adds to it or takes from it, and marks the
/// time as changed. Returns false for an unreadable text.
[[nodiscard]] bool ReadElapsed(const OXEdit& field, OXEntry& task);

/// OK stores the start and the timer's state, and marks them as changed. Without a start the task is unfinished again.
class OXTimingInfoDlg : public OXDialog {
public:
    OXTimingInfoDlg(OXEntry& task, EditMode mode, QWidget* parent);

private:
    bool CanClose() override;
    bool IsUnchanged(const OXEdit& field) const;
    bool ReadStartDate();
    bool ReadStartTime();
    void Store();

    OXEntry& m_task;
    EditMode m_mode;
    PackedDateTime m_startedOn;
    OXDateEdit* m_date;
    OXTimeEdit* m_time;
    QRadioButton* m_timerOn;
};
