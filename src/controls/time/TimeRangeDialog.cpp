/*
 * Lets a range be set on a ruler or typed into two fields, with the ruler holding the current
 * values. A typed time goes to the ruler as a mark, and the ruler's MarksChanged writes both marks
 * back into the fields. Range reads the ruler alone.
 */
#include "controls/time/TimeRangeDialog.h"

#include "controls/ControlsHelp.h"
#include "controls/time/TimeControl.h"
#include "controls/time/TimeEdit.h"
#include "ui/Controls.h"

#include <QBoxLayout>
#include <QLabel>

TimeRangeDialog::TimeRangeDialog(QWidget* parent, TimeRange range)
    : OXDialog(help::TimeRangeInput, parent, "Begin Time and End Time")
    , m_given(range)
    , m_ruler(Named<TimeControl>("ruler"))
    , m_start(Named<TimeEdit>("start"))
    , m_end(Named<TimeEdit>("end"))
{
    Body()->addLayout(m_ruler->WithScrollButtons());
    Body()->addLayout(Row({Stretch, CreateLabel("&Start time", m_start), m_start, Stretch,
                           CreateLabel("&End time", m_end), m_end, Stretch}));
    for (TimeEdit* edit : {m_start, m_end})
        edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    AddButton("clear", "&Clear", [this] { ShowGivenRange(); });

    connect(m_ruler, &TimeControl::MarksChanged, this, &TimeRangeDialog::ShowMarks);
    // Unreadable text arrives as nothing and brings back the start that the dialog was given.
    connect(m_start, &TimeEdit::TimeEntered, this,
            [this](std::optional<int> minute) { m_ruler->SetStartMark(minute.value_or(m_given.start)); });
    connect(m_end, &TimeEdit::TimeEntered, this, &TimeRangeDialog::TakeEnd);
    // Comes after the connections, so that a MarksChanged caused here reaches the fields.
    ShowGivenRange();
}

TimeRange TimeRangeDialog::Range() const
{
    return {m_ruler->Start(), m_ruler->End()};
}

// Text still in a field must reach the ruler before the dialog closes, since Range does not look
// at the fields.
bool TimeRangeDialog::CanClose()
{
    m_start->Commit();
    m_end->Commit();
    return true;
}

// Clear comes here too, so it restores the given range and empties nothing. The view is asked to
// begin an hour early: a start of 540 asks for 480.
void TimeRangeDialog::ShowGivenRange()
{
    m_ruler->SetMarks(m_given.start, m_given.end, m_given.start - MinutesPerHour);
    m_ruler->setFocus();
}

void TimeRangeDialog::ShowMarks()
{
    m_start->SetTime(m_ruler->Start());
    m_end->SetTime(m_ruler->End());
}

void TimeRangeDialog::TakeEnd(std::optional<int> minute)
{
    // As an end, "12:00 AM" can only be the midnight to come.
    m_ruler->SetEndMark(minute == 0 ? MinutesPerDay : minute.value_or(m_given.end));
}
