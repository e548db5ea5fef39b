// The operations of OXEntry that put an entry into words.
#include "engine/OXEntry.h"

#include "engine/OXDatabase.h"
#include "engine/entry/EntryFormatting.h"
#include "engine/format/Formatting.h"
#include "engine/record/EntrySummary.h"
#include "engine/whocat/OXUsers.h"

namespace {

QString Line(const QString& label, const QString& value)
{
    // An empty value gives no line at all, not a label alone, and JoinNonEmpty later drops the
    // empty string.
    return value.isEmpty() ? QString() : label + ": " + value;
}

QString DateLine(const QString& label, PackedDateTime date)
{
    return date.HasDate() ? Line(label, FormatDate(date, DateStyle::WithWeekday)) : QString();
}

QString TimeLine(int begin, int end = NoTime)
{
    // Without a begin there is no line, even if an end is given. Without an end just the begin is
    // shown, with no dash after it.
    if (begin == NoTime)
        return {};
    return Line("Time",
                JoinNonEmpty({FormatTimeOfDay(begin), end == NoTime ? QString() : FormatTimeOfDay(end)}, " - "));
}

QString WhenLine(const EntryRecord& record, const QString& label)
{
    // Has to be asked before IsSeries, which also holds for a multi-day event, as StartDate's
    // order of tests shows. Otherwise the event would be described by its recurrence instead of
    // its first and last day.
    if (record.IsMultiDay())
        return DateLine(label, record.rangeBegin) + " - " + FormatDate(record.rangeEnd, DateStyle::WithWeekday);
    return record.IsSeries() ? Line(label, FormatRecurrence(record.recurrence)) : DateLine(label, record.entryDate);
}

/// The lines for the fields that are not plain text.
QStringList Heading(const OXEntry& entry)
{
    const EntryRecord& record = entry.Record();
    const int minute = record.entryDate.Minute();
    // Entries of the list may be empty, such as the finishing date of an open task. The caller
    // filters them out.
    switch (record.type) {
    case EntryType::Schedule:
        return {WhenLine(record, "Date"), TimeLine(minute, record.EndMinute())};
    case EntryType::Task:
        return {WhenLine(record, "Due"), DateLine("Finished", record.finishedOn),
                record.priority == EntryHeader::NoPriority ? QString()
                                                           : Line("Priority", FormatEntryField(record.priority))};
    // A message is dated by when it was created, not by entryDate.
    case EntryType::Message:
        return {Line("From", entry.GetCreatorName()), DateLine("Date", record.created),
                TimeLine(record.created.Minute())};
    case EntryType::PhoneCall:
        return {WhenLine(record, "Date"), TimeLine(minute), Line("Length", FormatDuration(record.callMinutes))};
    case EntryType::Expense:
        return {WhenLine(record, "Date"), Line("Amount", FormatMoney(record.amount))};
    default:
        return {};
    }
}

} // namespace

QString OXEntry::GetDateText() const
{
    if (IsMultiDay())
        return FormatDate(m_record.rangeEnd, DateStyle::WithWeekday);
    // Only the end is given: an item from 9:00 to 10:00 yields the text for 10:00.
    const int end = m_record.EndMinute();
    return end == NoTime ? QString() : FormatTimeOfDay(end);
}

QString OXEntry::GetCreatorName() const
{
    return m_database->Users().GetName(m_record.rights.owner);
}

QString OXEntry::GetClipboardText() const
{
    if (!CanView())
        return {};
    // Heading, details and note follow in this order, one below the other, and empty parts leave
    // no blank line.
    return JoinNonEmpty(Heading(*this) << FormatEntryDetails(m_record) << PlainNoteText(m_record), "\n");
}

std::vector<EntryId> OXEntry::GetLinkedIds() const
{
    // A masked entry gives an empty list, so its links are not revealed, nor can the caller tell
    // that something was withheld.
    return CanView() ? m_database->LinkedEntries(Id()) : std::vector<EntryId>();
}
