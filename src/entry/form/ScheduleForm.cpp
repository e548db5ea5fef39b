/*
 * Joins the base form's date with a row of times and a purge box, and carries what the user enters
 * into the draft's record. Read takes the date, the times and the box in that order, and stops at
 * the first widget handed back as faulty; null means that all were taken. ShowMultiDayState fits
 * the rows and the box to the record whenever the date field reports a change.
 */
#include "entry/form/ScheduleForm.h"

#include "entry/form/Fields.h"
#include "entry/form/TimeFields.h"
#include "os/Clock.h"
#include "os/Messages.h"
#include "ui/Controls.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>

ScheduleForm::ScheduleForm(EntryDraft& draft)
    : DatedForm(draft)
    , m_times(new TimeFields(draft, this))
    , m_purge(CreateFlagBox("purge", text::PurgeAfter60Days, draft, !Record().keep))
{
    m_timeRow = Row({m_times->Begin(), CreateLabel("&End", m_times->End()), m_times->End()});
    m_rows = Form({{"&Date", Date().Edit()}, {"&Begin", m_timeRow}, {{}, Date().CreateButtonRow()}, {{}, m_purge}});
    SetContent(m_rows);

    connect(&Date(), &DateField::AboutToAsk, m_times, &TimeFields::TakeTypedTimes);
    connect(&Date(), &DateField::Changed, this, &ScheduleForm::ShowMultiDayState);
    connect(&Date(), &DateField::BecameSingleDay, this, [this] {
        m_times->Show();
        m_times->Begin()->setFocus(Qt::TabFocusReason);
    });
    ShowMultiDayState();
}

QWidget* ScheduleForm::Read()
{
    if (QWidget* fault = DatedForm::Read())
        return fault;
    if (QWidget* fault = m_times->Read())
        return fault;
    // The box and the record say opposite things: a ticked box stores keep as false.
    Record().keep = !ReadFlagBox(*m_purge, Draft(), EntryChange::Purge);
    return nullptr;
}

QWidget* ScheduleForm::Confirm()
{
    if (QWidget* doubtful = DatedForm::Confirm())
        return doubtful;
    if (BeginsInPast())
        ShowInformation(QString(text::IsInPast).arg("Time"));
    return nullptr;
}

void ScheduleForm::TakeTypedTimes()
{
    DatedForm::TakeTypedTimes();
    m_times->TakeTypedTimes();
}

void ScheduleForm::ShowMultiDayState()
{
    // Days without times of their own hide the row. Show then puts the record's times back into
    // it, so that text left there does not count as typed at the next Read.
    m_rows->setRowVisible(m_timeRow, !Record().IsMultiDay());
    if (Record().IsMultiDay())
        m_times->Show();

    // A series is never purged.
    m_purge->setEnabled(!Record().IsSeries() && !Draft().IsReadOnly());
    if (Record().IsSeries())
        m_purge->setChecked(false);
}

bool ScheduleForm::BeginsInPast() const
{
    const PackedDateTime begin = Record().entryDate;
    const EntryRecord* stored = Draft().Original();
    // Only a time of day that differs from the stored one counts as new. An item stored at 9:00
    // and moved to today at 15:00 brings no message if it stays at 9:00, but does if it is set to
    // 9:30.
    const bool isNewTime = Draft().IsDateChanged() && (!stored || stored->entryDate.Minute() != begin.Minute());
    return isNewTime && !Record().IsSeries() && IsSameDay(begin, DateToday()) && begin < DateToday();
}
