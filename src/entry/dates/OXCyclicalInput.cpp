/*
 * Edits how an entry recurs: the interval, the pages that hold its pattern and, except for notes
 * and addresses, the dates between which it runs. Choosing an interval shows its pages and moves
 * the focus on to them, or to OK when they do not take it. CanClose reads the range first, since
 * the week a pattern counts from can depend on the start, and writes to the entry only when both
 * range and pages are valid. Two special dates mark an open start or end.
 */
#include "entry/dates/OXCyclicalInput.h"

#include "controls/edits/OXDateEdit.h"
#include "entry/dates/DateFields.h"
#include "entry/dates/RecurrencePages.h"
#include "os/Clock.h"
#include "os/Product.h"
#include "ui/Controls.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QPushButton>
#include <QTimer>

namespace help {
constexpr HelpContext RecurringInformation{616};
}

namespace {

/// In the order of RecurrenceKind.
const QStringList IntervalNames{"Daily",          "Weekly",          "Bi-Weekly",   "Monthly/Date",  "Monthly/Weekday",
                                "Quarterly/Date", "Quarterly/Wkday", "Yearly/Date", "Yearly/Weekday"};

/// Tells when an interval has been chosen: its list has closed, or the user has tabbed away from a new choice.
class IntervalBox : public ChoiceBox {
public:
    using ChoiceBox::ChoiceBox;

private:
    void focusInEvent(QFocusEvent* event) override
    {
        // The focus also returns when the list closes, by which time the index may be the new one.
        // Skipping that case keeps the index from when the user really entered the field.
        if (event->reason() != Qt::PopupFocusReason)
            m_indexOnEntry = currentIndex();
        QComboBox::focusInEvent(event);
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        QComboBox::focusOutEvent(event);
        // Entering at Weekly, pressing the down key to Bi-Weekly and then Tab reports a choice;
        // Tab without a change does not, nor does Shift+Tab, which has a reason of its own. Chosen
        // waits for the event loop, so its focus move comes after that of the Tab key.
        if (event->reason() == Qt::TabFocusReason && currentIndex() != m_indexOnEntry)
            Chosen();
    }

    int m_indexOnEntry = -1;
};

/// `open` is the date that stands for "None" at this end of the range.
void ShowRangeDate(OXDateEdit& field, PackedDateTime date, PackedDateTime open)
{
    field.setText(FormatDate(IsSameDay(date, open) ? PackedDateTime() : date, DateStyle::MonthName));
}

std::optional<PackedDateTime> ReadRangeDate(const OXDateEdit& field, PackedDateTime shown, PackedDateTime open)
{
    PackedDateTime date = IsSameDay(shown, open) ? DateToday().StartOfDay() : shown;
    if (field.GetDate(date, WhenEmpty::ClearDate, OnInvalid::StaySilent) == ParseResult::Invalid)
        return std::nullopt;
    // An emptied field means an open end of the range, while nullopt is kept for text that is not
    // a date.
    return date.HasDate() ? date : open;
}

OXDateEdit* CreateRangeField(const QString& name, PackedDateTime shown, PackedDateTime open)
{
    auto* field = Named<OXDateEdit>(name);
    field->SetDateStyle(DateStyle::MonthName);
    ShowRangeDate(*field, shown, open);
    // The captures must be copies, because the check runs long after this function has returned.
    // The date in `shown` therefore stays the one the dialog opened with, even after the user has
    // typed another.
    ValidateOnLeaving(*field, [=] {
        const std::optional<PackedDateTime> date = ReadRangeDate(*field, shown, open);
        if (date)
            ShowRangeDate(*field, *date, open);
        return date.has_value();
    });
    return field;
}

} // namespace

OXCyclicalInput::OXCyclicalInput(EntryHeader& entry, QWidget* parent, EditMode mode)
    : OXDialog(help::RecurringInformation, parent, "Recurring Information")
    , m_entry(entry)
    , m_mode(mode)
    , m_range{DateToday().StartOfDay(), NoEndDate}
    , m_pages(new RecurrencePages(entry.recurrence, [this] { Button(QDialogButtonBox::Ok)->setFocus(); }))
{
    m_interval = Named<IntervalBox>("interval", [this] {
        // This arrives through a timer, so the dialog may already be hidden, and then the focus is
        // left alone.
        if (isVisible() && !m_pages->FocusFirstPage())
            Button(QDialogButtonBox::Ok)->setFocus();
    });
    m_interval->addItems(IntervalNames);
    // Set before the signal is connected, so the first index does not call ShowPages; ShowPattern
    // fills the pages instead. The index is cast to and from RecurrenceKind, so both must keep the
    // same order.
    m_interval->setCurrentIndex(static_cast<int>(entry.recurrence.Kind()));
    m_pages->ShowPattern(entry.recurrence.Pattern());
    connect(m_interval, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_pages->ShowPages(static_cast<RecurrenceKind>(index)); });

    Body()->addLayout(Row({Form({{"&Interval", m_interval}}), Stretch}));
    Body()->addWidget(m_pages, 1);
    if (entry.type != EntryType::Note && entry.type != EntryType::Address)
        Body()->addLayout(CreateRangeFields());
    AddButton("clear", "&Clear", [this] { CmClear(); })->setEnabled(mode != EditMode::ReadOnly);
}

QLayout* OXCyclicalInput::CreateRangeFields()
{
    // A recurring entry brings its own range, and a missing end date becomes NoEndDate so that an
    // open end has one form only. Other entries keep the proposal of today without an end.
    if (m_entry.IsRecurring())
        m_range = {m_entry.rangeBegin, m_entry.rangeEnd.HasDate() ? m_entry.rangeEnd : NoEndDate};
    m_start = CreateRangeField("startDate", m_range.begin, NoBeginDate);
    m_end = CreateRangeField("endDate", m_range.end, NoEndDate);
    return Row({Form({{"&Starting Date", m_start}}), Form({{"&Ending Date", m_end}})});
}

void OXCyclicalInput::showEvent(QShowEvent* event)
{
    OXDialog::showEvent(event);
    const RecurrenceWords words = m_entry.recurrence;
    const bool isNew = words.Period() == PeriodClass::Weekly && words.N() == 0;
    // A spontaneous event comes from the window system, for instance when a minimised window is
    // restored, and must not drop the list again.
    if (isNew && !event->spontaneous()) {
        m_dropIntervalList = true;
        QTimer::singleShot(0, this, [this] { DropIntervalListOnceActive(); });
    }
}

void OXCyclicalInput::changeEvent(QEvent* event)
{
    OXDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange)
        QTimer::singleShot(0, this, [this] { DropIntervalListOnceActive(); });
}

/// A list dropped before the window manager has activated the dialog leaves the keyboard with the window that had it,
/// and the key that closes the list goes on to that window.
void OXCyclicalInput::DropIntervalListOnceActive()
{
    // Both showEvent and changeEvent lead here, whichever comes first. The flag stays set until
    // the dialog is visible and active, and is then cleared so that later activations leave the
    // list closed.
    if (!m_dropIntervalList || !isVisible() || !isActiveWindow())
        return;
    m_dropIntervalList = false;
    m_interval->setFocus(Qt::OtherFocusReason);
    m_interval->showPopup();
}

std::optional<OXCyclicalInput::Range> OXCyclicalInput::ReadRange()
{
    // Notes and addresses have no date fields, so their range is the one from the constructor:
    // today, without an end.
    if (!m_start)
        return m_range;
    const std::optional<PackedDateTime> begin = ReadRangeDate(*m_start, m_range.begin, NoBeginDate);
    const std::optional<PackedDateTime> end = ReadRangeDate(*m_end, m_range.end, NoEndDate);
    // When both dates are unreadable, the start is refused first. An end on the same day as the
    // start passes, and an end one day earlier is refused with a message.
    if (!begin || !end)
        Refuse(begin ? m_end : m_start);
    else if (DateCompare(*begin, *end) > 0)
        Refuse(m_end, text::EndBeforeStart, text::ProductName);
    else
        return Range{*begin, *end};
    return std::nullopt;
}

PackedDateTime OXCyclicalInput::ThisWeek(const Range& range) const
{
    // A stored bi-weekly rule is shown as seen from today, and is read back the same way: otherwise an untouched OK, or
    // a start moved by a day, would move the series by a week. A new one counts from its first day.
    const bool wasBiWeekly = m_entry.recurrence.Kind() == RecurrenceKind::BiWeekly;
    // An open start offers no first day to count from, so today is used there too.
    return wasBiWeekly || IsSameDay(range.begin, NoBeginDate) ? DateToday() : range.begin;
}

bool OXCyclicalInput::CanClose()
{
    if (m_mode == EditMode::ReadOnly)
        return true;
    const std::optional<Range> range = ReadRange();
    if (!range)
        return false;
    if (QWidget* faulty = m_pages->FaultyControl())
        return Refuse(faulty);

    // ThisWeek looks at the kind still stored in the entry, so it has to run before SetPattern
    // replaces it.
    const RecurrencePattern pattern = m_pages->Pattern(ThisWeek(*range));
    if (m_entry.IsMultiDay())
        m_entry.duration = {};
    m_entry.recurrence.SetPattern(pattern);
    m_entry.rangeBegin = range->begin;
    m_entry.rangeEnd = range->end;
    return true;
}

void OXCyclicalInput::CmClear()
{
    // The range of a multi-day event holds the days of the event itself, so it is left as it is;
    // the dialog still closes as accepted.
    if (!m_entry.IsMultiDay()) {
        m_entry.ClearSeries();
        m_entry.recurrence.SetPattern({.kind = RecurrenceKind::Weekly, .weekdaySet = 0});
    }
    done(Accepted);
}
