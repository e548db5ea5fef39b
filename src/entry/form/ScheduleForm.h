// The fields of a schedule item: its day or days, and its times.
#pragma once

#include "entry/form/DatedForm.h"

class QCheckBox;
class QFormLayout;
class TimeFields;

class ScheduleForm : public DatedForm {
public:
    explicit ScheduleForm(EntryDraft& draft);

    QWidget* Read() override;
    QWidget* Confirm() override;
    void TakeTypedTimes() override;

private:
    void ShowMultiDayState();
    bool BeginsInPast() const;

    TimeFields* m_times;
    QCheckBox* m_purge;
    QFormLayout* m_rows;
    QLayout* m_timeRow;
};
