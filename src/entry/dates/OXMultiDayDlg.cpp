/*
 * Turns two date fields into the first and last day of an entry. The constructor derives both
 * opening days from the record or the default date, and a field left with unreadable text goes
 * back to its opening day. On OK, CanClose reads both fields before it touches the record, so a
 * refusal leaves the entry as it was. Clear does not read the fields at all.
 */
#include "entry/dates/OXMultiDayDlg.h"

#include "controls/edits/OXDateEdit.h"
#include "engine/OXEntry.h"
#include "entry/dates/DateFields.h"
#include "os/Product.h"
#include "ui/Controls.h"

#include <QFormLayout>
#include <QPushButton>

namespace help {
constexpr HelpContext MultiDayEvent{636};
}

namespace {

// An empty field counts as today. The day passed in is a copy, so the caller's own day stays as it
// was.
std::optional<PackedDateTime> ReadDay(const OXDateEdit& field, PackedDateTime day)
{
    const ParseResult result = field.GetDate(day, WhenEmpty::UseToday, OnInvalid::StaySilent);
    return result == ParseResult::Invalid ? std::nullopt : std::optional(day);
}

/// An item starts from its own day, if it has one. That of a recurring item is only its first occurrence.
PackedDateTime FirstDayOf(const EntryRecord& record, PackedDateTime defaultDate)
{
    const bool hasOwnDay = record.IsMultiDay() || (!record.IsSeries() && record.entryDate.HasDate());
    return hasOwnDay ? record.entryDate : defaultDate;
}

} // namespace

// m_last is computed from m_first, so m_first must stay declared before it: a start on the 10th
// with 2 extra days shows the 12th as the end.
OXMultiDayDlg::OXMultiDayDlg(OXEntry& entry, PackedDateTime defaultDate, EditMode mode, QWidget* parent)
    : OXDialog(help::MultiDayEvent, parent, "Multi-day Event")
    , m_entry(entry)
    , m_mode(mode)
    , m_first(FirstDayOf(entry.Record(), defaultDate))
    , m_last(m_first.AddDays(entry.Record().duration.ExtraDays()))
    , m_start(CreateDateField("startDate", m_first))
    , m_end(CreateDateField("endDate", m_last))
{
    Body()->addLayout(Form({{"&Start Date", m_start}, {"&End Date", m_end}}));
    AddButton("clear", "&Clear", [this] { CmClear(); })->setEnabled(mode != EditMode::ReadOnly);
    m_start->selectAll();
}

OXDateEdit* OXMultiDayDlg::CreateDateField(const QString& name, PackedDateTime day)
{
    auto* field = Named<OXDateEdit>(name);
    field->SetDateStyle(DateStyle::WithWeekday);
    field->SetDate(day);
    // Returning true lets the user leave the field in any case. The captured day is the opening
    // one, not the last that was typed.
    ValidateOnLeaving(*field, [field, day] {
        field->SetDate(ReadDay(*field, day).value_or(day));
        return true;
    });
    return field;
}

bool OXMultiDayDlg::CanClose()
{
    if (m_mode == EditMode::ReadOnly)
        return true;
    const std::optional<PackedDateTime> first = ReadDay(*m_start, m_first);
    if (!first) {
        m_start->SetDate(m_first);
        return Refuse(m_start);
    }
    const std::optional<PackedDateTime> last = ReadDay(*m_end, m_last);
    if (!last)
        return Refuse(m_end);
    if (DateCompare(*last, *first) < 0)
        return Refuse(m_end, text::EndBeforeStart, text::ProductName);

    EntryRecord& record = m_entry.Record();
    // Read before SetMultiDay, so that the time can be put back when a range shrinks to a single
    // day.
    const int minute = record.entryDate.Minute();
    if (IsSameDay(*first, *last) && !record.IsMultiDay()) {
        // A single day spans nothing: the item keeps its time, its length and its recurrence.
        if (!record.IsSeries())
            record.entryDate = first->WithMinute(minute);
    } else {
        record.SetMultiDay(*first, *last);
        record.exceptions.clear();
        if (!record.IsMultiDay())
            record.entryDate = first->WithMinute(minute);
    }
    m_entry.MarkChanged(EntryChange::Date);
    return true;
}

void OXMultiDayDlg::CmClear()
{
    // Only a range is cleared here; a recurrence and the length of a single day stay.
    if (m_entry.Record().IsMultiDay())
        m_entry.Record().ClearSeries();
    done(Accepted);
}
