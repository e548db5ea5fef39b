// The dialog that asks for a start and an end time on one ruler.
#pragma once

#include "controls/time/TimePicking.h"
#include "ui/OXDialog.h"

class TimeControl;
class TimeEdit;

class TimeRangeDialog : public OXDialog {
public:
    TimeRangeDialog(QWidget* parent, TimeRange range);

    TimeRange Range() const;

private:
    bool CanClose() override;
    void ShowGivenRange();
    void ShowMarks();
    void TakeEnd(std::optional<int> minute);

    TimeRange m_given;
    TimeControl* m_ruler;
    TimeEdit* m_start;
    TimeEdit* m_end;
};
