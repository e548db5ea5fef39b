/*
 * Produces the text of one entry for one column of a list report. CellText picks the source by
 * field kind, with small helpers for the cells that depend on the entry type, its owner or several
 * values. Cells with more than one line are built as one string with line breaks, and CellLines,
 * the only function visible outside, splits that string again.
 */
#include "print/reports/ListCells.h"

#include "engine/OXDatabase.h"
#include "engine/entry/EntryFormatting.h"
#include "engine/format/Formatting.h"
#include "engine/record/EntrySummary.h"
#include "engine/tables/NameTable.h"
#include "print/reports/EntryTexts.h"
#include "print/reports/ReportEntries.h"
#include "viewkit/render/OXOutputEntry.h"

namespace {

QString ElapsedText(const EntryRecord& record)
{
    if (record.type == EntryType::PhoneCall)
        return FormatDuration(record.callMinutes);
    // The asterisk marks a timer that is still running on an unfinished entry. The parentheses are
    // needed: + binds more tightly than ?:, so without them the sum would become part of the
    // condition.
    return FormatElapsed(record.timing) + (!record.finished && record.timing.IsRunning() ? "*" : "");
}

QString StartTimeText(const EntryRecord& record)
{
    // A call starts at its entry date, other entries when their timing started. Without a date
    // there is no minute to read, so NoTime is formatted instead.
    const PackedDateTime start = record.type == EntryType::PhoneCall ? record.entryDate : record.timing.startedOn;
    return FormatTimeOfDay(start.HasDate() ? start.Minute() : NoTime);
}

QString TypeText(const OXOutputEntry& entry)
{
    const EntryRecord& record = entry.Record();
    if (record.type == EntryType::PhoneCall)
        return record.incoming ? "Incoming" : "Outgoing";
    return entry.Database().ExpenseTypes().GetName(record.expenseType);
}

QString FromToText(const OXOutputEntry& entry)
{
    // The column shows the other party: whom the current user's own entry is mailed to, or who
    // created an entry owned by somebody else.
    const bool isOwn = entry.Record().rights.owner == entry.Database().CurrentUser();
    return isOwn ? entry.GetMailToText() : entry.GetCreatorName();
}

QString NameText(const AddressFields& address)
{
    const QString name = FormatAddressSummary(address);
    // When the summary is the company name itself, an empty string takes the company's place, so
    // that it is not printed twice.
    return JoinNonEmpty({name, address.jobTitle, name == address.company ? QString() : address.company}, "\n");
}

QString EmailText(const AddressFields& address)
{
    QStringList lines;
    // Only the addresses are printed here, one to a line; phone cells keep their labels.
    for (const LabelledValue& email : EmailAddresses(address))
        lines << email.value;
    return lines.join(u'\n');
}

QString CellText(const OXOutputEntry& entry, FieldKind field)
{
    const EntryRecord& record = entry.Record();
    switch (field) {
    // Finished entries show their entry date, the others the date under which they are listed.
    case FieldKind::Date: {
        // A list of undated entries is easier to read with the column left blank.
        const PackedDateTime date = record.finished ? record.entryDate : ListedDate(entry);
        return date.HasDate() ? FormatDate(date, DateStyle::WithWeekday) : QString();
    }
    case FieldKind::AlarmTime:
        return FormatTimeOfDay(record.alarmMinute);
    case FieldKind::AdvanceNotice:
        return FormatNotice(record.advanceNotice);
    case FieldKind::BeginTime:
        return FormatTimeOfDay(record.entryDate.Minute());
    case FieldKind::EndTime:
        return entry.GetDateText();
    case FieldKind::DateFinished:
        return FormatDate(record.finishedOn);
    case FieldKind::Priority:
        return FormatEntryField(record.priority);
    case FieldKind::ElapsedTime:
        return ElapsedText(record);
    case FieldKind::StartDate:
        return FormatDate(record.timing.startedOn);
    case FieldKind::StartTime:
        return StartTimeText(record);
    case FieldKind::EmailAddress:
        return EmailText(record.address);
    case FieldKind::FromTo:
        return FromToText(entry);
    case FieldKind::NameCompany:
        return NameText(record.address);
    case FieldKind::WorkAddress:
        return FormatPostalAddress(record.address.work);
    case FieldKind::HomeAddress:
        return FormatPostalAddress(record.address.home);
    case FieldKind::Phone:
        return JoinLabels(PhoneNumbers(record.address), " ").join(u'\n');
    case FieldKind::Amount:
        return FormatMoney(record.amount);
    case FieldKind::Status:
        return entry.Database().CallStatuses().GetName(record.callStatus);
    case FieldKind::Submitted:
        return record.submitted ? "Submitted" : "Unsubmitted";
    case FieldKind::CallOrExpenseType:
        return TypeText(entry);
    case FieldKind::Assignee:
        return entry.GetWhoText();
    case FieldKind::Category:
        return entry.GetCategoryText();
    case FieldKind::CustomField:
        return JoinLabels(CustomFields(entry.Database(), record), " - ").join(u'\n');
    // Kinds without a case, such as Text, give an empty string and so a cell without lines.
    default:
        return {};
    }
}

} // namespace

QStringList CellLines(const OXOutputEntry& entry, FieldKind field)
{
    // Skipping empty parts makes an empty text give no lines at all, where a plain split would
    // give one empty line. Blank lines inside a cell go too: "Ann\n\nClerk" becomes two lines.
    return CellText(entry, field).split(u'\n', Qt::SkipEmptyParts);
}
