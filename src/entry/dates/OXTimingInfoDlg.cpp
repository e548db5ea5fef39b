/*
 * Edits the start of a task and its timer through a working copy, m_startedOn, which the two field
 * readers update as the user leaves each field. CanClose runs both readers again, date first, and
 * only then lets Store write to the task, so a refused OK changes nothing there. With several
 * tasks, a field may hold the word for "unchanged", which the readers skip. ReadElapsed stands
 * apart from the dialog and changes only the time spent.
 */
#include "entry/dates/OXTimingInfoDlg.h"

#include "controls/edits/OXDateEdit.h"
#include "controls/time/OXTimeEdit.h"
#include "engine/OXEntry.h"
#include "entry/dates/DateFields.h"
#include "os/Clock.h"
#include "os/Product.h"
#include "ui/Controls.h"

#include <QFormLayout>
#include <QRadioButton>

namespace help {
constexpr HelpContext TimingInformation{632};
}

namespace {

constexpr int FirstStartYear = 1987;

} // namespace

bool ReadElapsed(const OXEdit& field, OXEntry& task)
{
    const std::optional<IntervalValue> value = field.ParseValueOrClear();
    if (!value)
        return false;
    TaskTiming& timing = task.Record().timing;
    const PackedDateTime now = DateToday();
    // Without a sign the base is 0 and the value replaces the time; with one it is added to the
    // time so far. From 90, "30" gives 30, "+30" gives 120 and "-30" gives 60. The same `now`
    // serves for reading and storing, so a running timer gains nothing in between.
    const int base = value->sign == IntervalSign::None ? 0 : timing.Elapsed(now);
    timing.SetElapsed(base + value->amount, now);
    task.MarkChanged(EntryChange::TimeSpent);
    return true;
}

OXTimingInfoDlg::OXTimingInfoDlg(OXEntry& task, EditMode mode, QWidget* parent)
    : OXDialog(help::TimingInformation, parent, "Timing Information")
    , m_task(task)
    , m_mode(mode)
    , m_startedOn(task.Record().timing.startedOn.HasDate() ? task.Record().timing.startedOn : DateToday())
    , m_date(Named<OXDateEdit>("startDate"))
    , m_time(Named<OXTimeEdit>("startTime"))
    , m_timerOn(Named<QRadioButton>("timerOn", "On"))
{
    auto* timerOff = Named<QRadioButton>("timerOff", "Off");
    Body()->addLayout(Form({{"&Started On", Row({m_date, m_time})}, {"Timer:", Row({m_timerOn, timerOff, Stretch})}}));
    (task.Record().timing.timerOff ? timerOff : m_timerOn)->setChecked(true);
    m_timerOn->setEnabled(!task.Record().finished);
    timerOff->setEnabled(!task.Record().finished);

    m_date->SetDate(m_startedOn);
    m_time->SetTime(m_startedOn.Minute());
    m_time->SetPickerCaption("Start Time");
    // A start already chosen for several tasks is shown, so that it can be seen and taken back.
    if (mode == EditMode::Multiple && !task.Changes().testFlag(EntryChange::StartDate)) {
        m_date->setText(text::Unchanged);
        m_time->setText(text::Unchanged);
    } else if (mode == EditMode::Multiple && !task.Record().timing.startedOn.HasDate()) {
        m_date->clear();
        m_time->clear();
    }
    ValidateOnLeaving(*m_date, [this] { return ReadStartDate(); });
    ValidateOnLeaving(*m_time, [this] { return ReadStartTime(); });
}

bool OXTimingInfoDlg::IsUnchanged(const OXEdit& field) const
{
    // Outside Multiple mode the word has no special meaning and is read like any other text.
    return m_mode == EditMode::Multiple && field.text().compare(text::Unchanged, Qt::CaseInsensitive) == 0;
}

bool OXTimingInfoDlg::ReadStartDate()
{
    if (IsUnchanged(*m_date))
        return true;
    const bool hadDate = m_startedOn.HasDate();
    if (m_date->GetDate(m_startedOn, WhenEmpty::ClearDate, OnInvalid::StaySilent) == ParseResult::Invalid)
        return false;
    m_date->setText(FormatDate(m_startedOn));

    // The time goes with the date, and comes back with it as the time of day.
    int minute = m_startedOn.Minute();
    if (!m_startedOn.HasDate())
        minute = NoTime;
    else if (!hadDate || !m_startedOn.HasTime())
        minute = DateToday().Minute();
    // The time field is rewritten only if the time really changes; otherwise text typed there, or
    // the word for "unchanged", stays.
    if (minute != m_startedOn.Minute()) {
        m_startedOn = m_startedOn.WithMinute(minute);
        m_time->SetTime(minute);
    }
    return true;
}

bool OXTimingInfoDlg::ReadStartTime()
{
    if (IsUnchanged(*m_time))
        return true;
    int minute = m_startedOn.Minute();
    if (m_time->GetTime(minute, NoTime, BareInterval::Add, OnInvalid::StaySilent) == ParseResult::Invalid)
        return false;
    m_startedOn = m_startedOn.WithMinute(minute);
    m_time->SetTime(minute);
    return true;
}

bool OXTimingInfoDlg::CanClose()
{
    if (m_mode == EditMode::ReadOnly)
        return true;
    if (IsUnchanged(*m_date)) {
        // The timer button agrees with the record when exactly one of "On is checked" and timerOff
        // holds. Then, with the time untouched too, the start is unmarked as changed. A chosen
        // time or timer state needs a date to go with it.
        const bool nothingChosen = IsUnchanged(*m_time) && m_timerOn->isChecked() != m_task.Record().timing.timerOff;
        if (!nothingChosen)
            return Refuse(m_date, "Enter the date on which the tasks were started.");
        m_task.UnmarkChanged(EntryChange::StartDate);
        return true;
    }
    // The date must be read before the time, because it can clear or supply the time that
    // ReadStartTime then takes as its starting value.
    if (!ReadStartDate())
        return Refuse(m_date);
    // Only the year is compared, so any day in 1987 passes and 31 December 1986 is refused.
    if (m_startedOn.HasDate() && m_startedOn.Year() < FirstStartYear)
        return Refuse(m_date, "Date must be after Jan 1, 1987.", text::ProductName);
    if (!ReadStartTime())
        return Refuse(m_time);
    Store();
    return true;
}

void OXTimingInfoDlg::Store()
{
    EntryRecord& record = m_task.Record();
    TaskTiming& timing = record.timing;
    const PackedDateTime now = DateToday();
    // Moving the start of a running timer corrects the time spent. Every other change keeps it.
    if (timing.IsRunning() && m_startedOn.HasDate())
        timing.startedOn = m_startedOn;
    // Read after a running timer has its new start, but before timerOff changes below. SetElapsed
    // then stores this total again under the new state.
    const int elapsed = timing.Elapsed(now);

    timing.startedOn = m_startedOn.HasDate() ? m_startedOn : PackedDateTime();
    // Without a start the timer is off, whichever button is checked.
    timing.timerOff = !m_startedOn.HasDate() || !m_timerOn->isChecked();
    timing.SetElapsed(elapsed, now);
    if (!m_startedOn.HasDate()) {
        record.finished = false;
        record.finishedOn = {};
    }
    m_task.MarkChanged(EntryChange::StartDate);
}
