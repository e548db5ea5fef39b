/*
 * Shows a task's due date, priority, time spent and finishing day, and takes the edited values
 * back into the draft's record. Most fields have a method that reads the widget into the record
 * and one that shows the record in the widget; an edit must be read before it is shown again, or
 * the typed text is lost. When several tasks are modified at once, a placeholder stands for a
 * value left alone, and SetFieldChosen notes which fields the user did fill in. Tick keeps the
 * time and the stopwatch moving while the timer runs.
 */
#include "entry/form/TaskForm.h"

#include "controls/edits/NumberEdits.h"
#include "controls/edits/OXDateEdit.h"
#include "controls/edits/OXPriorityEdit.h"
#include "engine/entry/EntryFormatting.h"
#include "entry/dates/OXTimingInfoDlg.h"
#include "entry/form/Fields.h"
#include "entry/form/TimerSign.h"
#include "os/Clock.h"
#include "os/Messages.h"
#include "ui/Controls.h"

#include <QFormLayout>
#include <QLabel>

namespace {

constexpr char PriorityFormats[] =
    "Allowed priority formats are\n\tHigh, Low\n\t1 through 9\n\tA through I\n\tA1 through I9";

} // namespace

TaskForm::TaskForm(EntryDraft& draft)
    : DatedForm(draft)
    , m_priority(Named<OXPriorityEdit>("priority"))
    , m_timeSpent(Named<OXRealTIEdit>("timeSpent"))
    , m_sign(new TimerSign)
    , m_timerState(Named<QLabel>("timerState"))
    , m_finishedOn(CreateDateEdit("finishedOn", draft))
{
    m_priority->setMinimumContentsLength(static_cast<int>(std::size(text::Unchanged)));
    LetPlaceholderBeTyped(draft, m_priority->Edit());
    LetPlaceholderBeTyped(draft, *m_finishedOn);
    m_rows = Form({{"&Due Date", Row({Date().Edit(), CreateLabel("&Priority", m_priority), m_priority})},
                   {{}, Date().CreateButtonRow()},
                   {"&Time Spent", CreateTimingRow()},
                   {"&Finished On", m_finishedOn}});
    SetContent(m_rows);

    // A priority that cannot be read gives way silently to the record's one here. Only Read tells
    // the user about the formats.
    CheckOnLeaving(m_priority->Edit(), this, [this] {
        ReadPriority();
        ShowPriority();
    });
    // An unreadable time stays in the field and takes the focus back, so that the user can correct
    // it.
    CheckOnLeaving(*m_timeSpent, this, [this] {
        if (!ReadTimeSpent())
            m_timeSpent->setFocus(Qt::TabFocusReason);
    });
    // Each task has its own time spent, and a multiple modify leaves it so.
    m_timeSpent->setEnabled(!draft.IsMultiple());

    ShowPriority();
    ShowTimeSpent();
    ShowTimerState();
    ShowFinishedOn();
}

QWidget* TaskForm::Read()
{
    if (QWidget* fault = DatedForm::Read())
        return fault;
    if (!ReadFinishedOn())
        return m_finishedOn;
    if (!ReadPriority()) {
        ShowInformation(PriorityFormats, text::ProductName);
        return m_priority;
    }
    return ReadTimeSpent() ? nullptr : m_timeSpent;
}

void TaskForm::Finish()
{
    EntryRecord& record = Record();
    // Typed time has to be taken before ShowTimeSpent below overwrites the edit.
    ReadTimeSpent();
    record.finished = true;
    record.finishedOn = Draft().CurrentDate().WithMinute(NoTime);
    if (record.timing.IsRunning())
        record.timing.SetRunning(false, DateToday());
    // The finishing day counts as part of the date fields, here as in ReadFinishedOn.
    Draft().SetFieldChosen(EntryChange::Date, true);

    ShowTimeSpent();
    ShowTimerState();
    ShowFinishedOn();
    m_finishedOn->setFocus(Qt::TabFocusReason);
}

void TaskForm::Tick()
{
    if (!Draft().IsMultiple() && Record().timing.IsRunning()) {
        // The running time is refreshed only while the field holds the form's own text and has no
        // focus, so a tick cannot wipe out what is being typed.
        if (m_timeSpent->text() == m_timeSpentText && !m_timeSpent->hasFocus())
            ShowTimeSpent();
        m_sign->Blink();
    }
    // Every task dialog keeps the blink going, timed or not.
    TimerSign::MoveBlinkOn();
}

QLayout* TaskForm::CreateTimingRow()
{
    QWidget* timing =
        CreateToolButton("timing", "controls/pick-time", "Timing Information", this, [this] { CmTimingInfo(); });
    return Row({m_timeSpent, timing, m_sign, m_timerState, Stretch});
}

bool TaskForm::ReadFinishedOn()
{
    // A hidden row or the placeholder says nothing about finishing, so the record stays as it is
    // and the read succeeds.
    if (!m_rows->isRowVisible(m_finishedOn) || IsPlaceholderText(Draft(), m_finishedOn->text()))
        return true;

    EntryRecord& record = Record();
    PackedDateTime day = record.finishedOn;
    if (m_finishedOn->GetDate(day, WhenEmpty::ClearDate) == ParseResult::Invalid) {
        // The record's day replaces the unreadable text at once, while the false result still lets
        // Read point to the field.
        ShowFinishedOn();
        return false;
    }
    // An emptied field yields no date, which makes the task unfinished again.
    record.finished = day.HasDate();
    // A day that was not changed is left as stored, so any time of day it carries survives.
    if (record.finished && !IsSameDay(day, record.finishedOn))
        record.finishedOn = day.WithMinute(NoTime);
    m_finishedOn->SetDate(day);
    Draft().SetFieldChosen(EntryChange::Date, true);
    return true;
}

bool TaskForm::ReadPriority()
{
    if (IsPlaceholderText(Draft(), m_priority->currentText())) {
        // Going back to the placeholder withdraws a priority chosen earlier.
        Draft().SetFieldChosen(EntryChange::Priority, false);
        return true;
    }
    const std::optional<int> priority = m_priority->GetPriority();
    if (!priority)
        return false;
    Record().priority = *priority;
    Draft().SetFieldChosen(EntryChange::Priority, true);
    return true;
}

void TaskForm::ShowPriority()
{
    // Once a priority has been chosen for several tasks, the record holds it and it is shown like
    // that of a single task.
    if (Draft().IsMultiple() && !Draft().Changes().testFlag(EntryChange::Priority))
        m_priority->SetText(text::Unchanged);
    else
        m_priority->SetPriority(Record().priority);
}

bool TaskForm::ReadTimeSpent()
{
    // Text that the form wrote itself is not parsed. An untouched field thus cannot alter the
    // timing, and the placeholder for several tasks passes too.
    if (m_timeSpent->text() == m_timeSpentText)
        return true;
    if (!ReadElapsed(*m_timeSpent, Draft().Entry()))
        return false;
    ShowTimeSpent();
    return true;
}

void TaskForm::ShowTimeSpent()
{
    m_timeSpentText = Draft().IsMultiple() ? text::Unchanged : FormatElapsed(Record().timing);
    m_timeSpent->setText(m_timeSpentText);
}

void TaskForm::ShowTimerState()
{
    const TaskTiming& timing = Record().timing;
    // A task whose timer was never started shows neither the stopwatch nor a state; a stopped one
    // shows "Inactive".
    const bool isTimed = timing.startedOn.HasDate() && !Draft().IsMultiple();
    m_sign->setVisible(isTimed);
    m_sign->Rest();
    m_timerState->setVisible(isTimed);
    m_timerState->setText(timing.IsRunning() ? "Active" : "Inactive");
}

void TaskForm::ShowFinishedOn()
{
    m_rows->setRowVisible(m_finishedOn, Record().finished);
    if (Draft().IsMultiple() && !Record().finishedOn.HasDate())
        m_finishedOn->setText(text::Unchanged);
    else
        m_finishedOn->SetDate(Record().finishedOn);
    Date().ShowButtons();
}

void TaskForm::CmTimingInfo()
{
    // The dialog works on the same entry, so a typed time goes in first and is part of what the
    // dialog is given.
    ReadTimeSpent();
    const bool wasFinished = Record().finished;
    if (!OXTimingInfoDlg(Draft().Entry(), Draft().Mode(), window()).Execute())
        return;
    ShowTimeSpent();
    ShowTimerState();
    // The dialog can change whether the task is finished. Only then do the finishing row and the
    // listeners to StateChanged need to know.
    if (Record().finished != wasFinished) {
        ShowFinishedOn();
        emit StateChanged();
    }
}
