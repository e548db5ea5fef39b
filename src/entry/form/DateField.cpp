/*
 * Keeps one text field and a row of buttons in step with the dates in the draft's record. Typed
 * text enters through ReadDate, which changes the record, and comes back through Show, which
 * rewrites the field, refreshes the buttons and emits Changed. A button first takes the typed
 * text, then runs its dialog, and once that is accepted changes the record and ends in Show too.
 * The record is the only place where the date is kept. Read has to come before ConfirmPastDate,
 * which looks at the record and not at the field.
 */
#include "entry/form/DateField.h"

#include "controls/Placement.h"
#include "controls/edits/OXDateEdit.h"
#include "controls/time/TimePicking.h"
#include "engine/entry/EntryFormatting.h"
#include "engine/record/EntryTraits.h"
#include "entry/dates/OXAdvNoticeDlg.h"
#include "entry/dates/OXCyclicalInput.h"
#include "entry/dates/OXMultiDayDlg.h"
#include "entry/form/EntryDraft.h"
#include "entry/form/Fields.h"
#include "os/Clock.h"
#include "os/Messages.h"
#include "ui/Controls.h"
#include "ui/OXSmartButton.h"

#include <QBoxLayout>
#include <QFocusEvent>
#include <QTimer>

namespace {

/// Coming by Tab selects the whole date, ready to be typed over; so does a click.
class SelectsAllOnClick : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (edit && event->type() == QEvent::FocusIn &&
            static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
            // After the click itself, which places the cursor.
            QTimer::singleShot(0, edit, &QLineEdit::selectAll);
        }
        // The event is only watched. Returning false lets the edit handle the focus as usual.
        return false;
    }
};

} // namespace

DateField::DateField(EntryDraft& draft, QWidget* form)
    : QObject(form)
    , m_draft(draft)
    , m_edit(CreateDateEdit("date", draft, [this] { TakeTypedDate(); }))
{
    m_edit->installEventFilter(new SelectsAllOnClick(this));
    LetPlaceholderBeTyped(draft, *m_edit);
    CheckOnLeaving(*m_edit, this, [this] { TakeTypedDate(); });
    Show();
}

QWidget* DateField::Edit() const
{
    return m_edit;
}

// Until this has run the button pointers are null, and for forms that never call it they stay so.
// ShowButtons and Read test for that.
QLayout* DateField::CreateButtonRow()
{
    QBoxLayout* row = Row({});
    m_recurrence = AddButton(*row, "recurrence", "status-recurring", "&Recurring", "Create recurring entry",
                             &DateField::CmRecurrence);
    m_alarm =
        AddButton(*row, "alarm", "status-alarm", "A&larm", "Set pop-up alarm for this entry", &DateField::CmAlarm);
    m_notice = AddButton(*row, "advanceNotice", "status-advance-notice", "Noti&ce", "Set advance notice for this entry",
                         &DateField::CmAdvanceNotice);
    // For other types m_multiDay stays null, so it needs a test of its own wherever it is used.
    if (m_draft.Type() == EntryType::Schedule) {
        m_multiDay = AddButton(*row, "multiDay", "status-multi-day", "M&ulti-day", "Create multi-day entry",
                               &DateField::CmMultiDay);
        m_multiDay->setEnabled(!m_draft.IsMultiple());
    }
    row->addStretch();
    ShowButtons();
    return row;
}

// Show runs even after a failed reading and puts the record's date back in place of the bad text.
// A notice that breaks its limit opens its dialog at once, and the field is returned whatever the
// user does there, so the limit is checked again on the next Read.
QWidget* DateField::Read()
{
    const bool isDate = ReadDate();
    Show();
    if (!isDate)
        return m_edit;
    if (m_notice && !CheckNoticeLimit(Record().advanceNotice, m_draft.Entry())) {
        CmAdvanceNotice();
        return m_edit;
    }
    return nullptr;
}

// Asks only about a past day that this edit has brought in. An entry stored for last Monday and
// left there passes silently, but moving it to last Tuesday asks. Finished entries and series are
// never asked about.
QWidget* DateField::ConfirmPastDate() const
{
    const EntryRecord& record = Record();
    const EntryRecord* stored = m_draft.Original();
    const bool isNewDate = !stored || !IsSameDay(stored->entryDate, record.entryDate);
    // A schedule entry whose date has not changed since the conflicts were listed is not asked
    // about again.
    const bool wasAccepted = record.type == EntryType::Schedule && !m_draft.IsDateChanged();
    const bool isPast = record.entryDate.Year() > FirstYear && DateCompare(record.entryDate, DateToday()) < 0;
    if (!isPast || !isNewDate || wasAccepted || record.finished || record.IsSeries())
        return nullptr;
    return AskOkCancel(QString(text::IsInPast).arg("date")) ? nullptr : m_edit;
}

void DateField::TakeTypedDate()
{
    ReadDate();
    Show();
}

void DateField::Clear()
{
    Record().ClearDate();
    Show();
}

// Also called through Show in the constructor, before there are any buttons.
void DateField::ShowButtons()
{
    if (!m_recurrence)
        return;
    m_recurrence->setEnabled(!m_draft.IsMultiple() && !Record().finished);
    m_recurrence->SetOn(Record().IsRecurring());
    m_alarm->SetOn(Record().HasAlarm());
    m_notice->SetOn(Record().advanceNotice.IsSet());
    if (m_multiDay)
        m_multiDay->SetOn(Record().IsMultiDay());
}

EntryRecord& DateField::Record() const
{
    return m_draft.Record();
}

OXSmartButton* DateField::AddButton(QBoxLayout& row, const QString& name, const QString& icon, QString text,
                                    const QString& tip, void (DateField::*action)())
{
    // These buttons do not take the focus, so the field that has it must be read here.
    OXSmartButton* button = CreateToolButton(name, icon, tip, this, [this, action] {
        TakeTypedDate();
        emit AboutToAsk();
        (this->*action)();
    });
    // The fields of an address need these letters themselves.
    button->setText(m_draft.Type() == EntryType::Address ? text.remove('&') : text);
    row.addWidget(button);
    return button;
}

// Returns false only for text that cannot be read as a date, and then the record is untouched.
// Text equal to DateText counts as not edited, which keeps the field's own wording, such as a
// recurrence, from being parsed.
bool DateField::ReadDate()
{
    EntryRecord& record = Record();
    if (record.IsSeries() || m_edit->text() == DateText())
        return true;

    // A reference, so that the assignments below reach the entry's own options.
    bool& clearsDates = m_draft.Entry().ModifyOptions().clearDate;
    if (IsPlaceholderText(m_draft, m_edit->text())) {
        // The day goes but the minute stays, so a time already set for the selected entries is not
        // lost.
        record.entryDate = PackedDateTime().WithMinute(record.entryDate.Minute());
        clearsDates = false;
        // A finished-on date that is being set chooses the field again when it is read.
        m_draft.SetFieldChosen(EntryChange::Date, false);
        return true;
    }

    // GetDate works on a copy, which leaves the old date in the record for the comparison below.
    PackedDateTime date = record.entryDate;
    const WhenEmpty whenEmpty = NeedsDate(record.type) ? WhenEmpty::UseToday : WhenEmpty::ClearDate;
    const ParseResult result = m_edit->GetDate(date, whenEmpty);
    if (result == ParseResult::Invalid)
        return false;
    // Has to come before the record takes the new date, or the two would always be the same day.
    if (!IsSameDay(date, record.entryDate))
        m_draft.NoteDateChanged();
    m_draft.SetFieldChosen(EntryChange::Date, true);
    // Only an emptied field takes the dates away. "+2 w" is a date like any other.
    clearsDates = result == ParseResult::Empty && !date.HasDate();
    if (clearsDates)
        record.ClearDate();
    else
        record.entryDate = date;
    return true;
}

// The order of the tests matters: a series is described by its range or its rule, and only then
// does the single date count. In a multiple modify an absent date reads as unchanged until the
// user empties the field, which sets clearDate.
QString DateField::DateText() const
{
    const EntryRecord& record = Record();
    if (record.IsMultiDay()) {
        return FormatDate(record.rangeBegin, DateStyle::MonthName) + "-" +
               FormatDate(record.rangeEnd, DateStyle::MonthName);
    }
    if (record.IsRecurring())
        return FormatRecurrence(record.recurrence);
    if (m_draft.IsMultiple() && !record.entryDate.HasDate() && !m_draft.Entry().ModifyOptions().clearDate)
        return text::Unchanged;
    return FormatDate(record.entryDate, DateStyle::WithWeekday);
}

void DateField::Show()
{
    m_edit->setEnabled(!Record().IsSeries());
    // Setting equal text would still move the cursor and drop the undo history, so it is avoided.
    // After a real change the cursor goes to the front, so that the start of a long text is in
    // view.
    if (m_edit->text() != DateText()) {
        m_edit->setText(DateText());
        m_edit->setCursorPosition(0);
    }
    // The days of a series can be longer than the field, which cannot be scrolled while it is disabled.
    m_edit->setToolTip(Record().IsSeries() ? DateText() : QString());
    ShowButtons();
    emit Changed();
}

/// Whether an alarm or a notice has no day to hang on yet.
bool DateField::NeedsOwnDate() const
{
    return m_draft.Mode() == EditMode::Single && !Record().IsSeries() && !Record().entryDate.HasDate();
}

// The dialog edits a copy of the header, so cancelling leaves the record as it was. A multi-day
// event is offered as a single entry, and if no recurrence is chosen it keeps its days, because of
// the second return.
void DateField::CmRecurrence()
{
    EntryRecord& record = Record();
    EntryHeader chosen = record;
    if (chosen.IsMultiDay())
        chosen.ClearSeries();
    if (!OXCyclicalInput(chosen, m_edit->window(), m_draft.Mode()).Execute() || m_draft.IsReadOnly())
        return;
    if (!chosen.IsSeries() && !record.IsRecurring())
        return;

    // A note or an address recurs from the day in view, for ever: its dialog asks for no range.
    if (chosen.IsSeries() && (record.type == EntryType::Note || record.type == EntryType::Address)) {
        chosen.rangeBegin = m_draft.CurrentDate().StartOfDay();
        chosen.rangeEnd = NoEndDate;
    }
    // The date of a series is a leftover, which should not come back with the single entry.
    if (!chosen.IsSeries() && NeedsDate(record.type))
        chosen.MoveToDay(m_draft.CurrentDate());
    else if (!chosen.IsSeries())
        chosen.ClearDate();
    // Assigns the header part alone. The rest of the record is not in the copy and keeps its
    // values.
    static_cast<EntryHeader&>(record) = chosen;
    m_draft.NoteDateChanged();
    Show();
}

void DateField::CmAlarm()
{
    EntryRecord& record = Record();
    int proposed = record.alarmMinute;
    // Without an alarm yet, a schedule entry proposes its own time if it has one, and everything
    // else the present time.
    if (!record.HasAlarm())
        proposed = record.type == EntryType::Schedule && record.entryDate.HasTime() ? record.entryDate.Minute()
                                                                                    : DateToday().Minute();
    const std::optional<int> minute = PickTime(m_alarm, proposed, "Alarm Time", ScreenRect(*m_alarm));
    if (!minute || m_draft.IsReadOnly())
        return;

    // HasAlarm is asked again after this, because the choice may have changed the answer. Only an
    // alarm that is set gives an undated entry the day in view.
    record.alarmMinute = *minute;
    if (record.HasAlarm() && NeedsOwnDate())
        record.MoveToDay(m_draft.CurrentDate());
    m_draft.SetFieldChosen(EntryChange::Alarm, true);
    Show();
}

void DateField::CmAdvanceNotice()
{
    if (!OXAdvNoticeDlg(m_draft.Entry(), m_draft.Mode(), m_edit->window()).Execute())
        return;
    // An undated entry is placed so that its notice starts on the day in view: with 10 May in
    // view, a notice of 3 days puts it on 13 May. If the sum gives no date, NoEndDate is used.
    const AdvanceNotice notice = Record().advanceNotice;
    if (notice.IsSet() && NeedsOwnDate())
        Record().MoveToDay(DateAdd(m_draft.CurrentDate(), notice.count, notice.unit).value_or(NoEndDate));
    Show();
}

void DateField::CmMultiDay()
{
    if (!OXMultiDayDlg(m_draft.Entry(), m_draft.CurrentDate(), m_draft.Mode(), m_edit->window()).Execute())
        return;
    m_draft.NoteDateChanged();
    // The field and buttons are brought up to date before the signal, so its receivers find them
    // matching the record.
    Show();
    if (!Record().IsMultiDay())
        emit BecameSingleDay();
}
