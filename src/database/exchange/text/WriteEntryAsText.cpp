/*
 * Writes entries as delimited text, one record each, with the columns that the order for their
 * type names. For each column FieldText() looks for the value among the note, the text fields and
 * the phones, and leaves the rest to FormattedField(). Values that are not set mostly become empty
 * columns, which TextFieldReader skips on import. A failed write is passed on as the result of the
 * entry being visited.
 */
#include "database/exchange/text/WriteEntryAsText.h"

#include "database/exchange/text/DelimitedText.h"
#include "engine/OXDatabase.h"
#include "engine/OXEntry.h"
#include "engine/entry/EntryFormatting.h"
#include "engine/format/Formatting.h"
#include "engine/record/EntrySummary.h"
#include "engine/tables/NameTable.h"
#include "engine/whocat/KVWhoCatMgr.h"
#include "os/Files.h"

#include <QFileDevice>

namespace {

/// Without it, spreadsheets take the file for one of the older character sets.
constexpr char Utf8Mark[] = "\xEF\xBB\xBF";

QString DateText(PackedDateTime date)
{
    // An unset date gives an empty column, so the columns after it keep their places.
    return date.HasDate() ? FormatDate(date) : QString();
}

QString TimeText(int minute)
{
    return minute == NoTime ? QString() : FormatTimeOfDay(minute);
}

QString MembersText(const OXEntry& entry, AssignmentText which)
{
    const QString names = entry.Database().WhoCat().FormatAssignment(entry.Record(), which);
    // The formatter says "None" for an empty set. Left empty, a category column clears the
    // categories when it is imported.
    return names == u"None" ? QString() : names;
}

QString KindText(const OXEntry& entry)
{
    // One column serves two types: the expense type for expenses, and the direction of the call
    // for the others.
    if (entry.Type() == EntryType::Expense)
        return entry.Database().ExpenseTypes().GetName(entry.Record().expenseType);
    return entry.Record().incoming ? text::IncomingCall : text::OutgoingCall;
}

/// The fields that are not kept as text.
QString FormattedField(const OXEntry& entry, FieldKind kind)
{
    const EntryRecord& record = entry.Record();
    switch (kind) {
    case FieldKind::Type:
        return EntryTypeName(record.type);
    case FieldKind::Date:
        return DateText(entry.StartDate());
    case FieldKind::AlarmTime:
        return TimeText(record.alarmMinute);
    case FieldKind::AdvanceNotice:
        return record.advanceNotice.IsSet() ? FormatNotice(record.advanceNotice) : QString();
    case FieldKind::BeginTime:
        return TimeText(record.entryDate.Minute());
    case FieldKind::EndTime:
        return TimeText(record.EndMinute());
    case FieldKind::DateFinished:
        return DateText(record.finishedOn);
    case FieldKind::Priority:
        // No priority is a special value of the field and would otherwise be formatted as if it
        // were a real one.
        return record.priority == EntryHeader::NoPriority ? QString() : FormatEntryField(record.priority);
    case FieldKind::ElapsedTime:
        // Tasks keep their time in timing, other types as whole minutes of a call.
        // TextFieldReader::ReadElapsed() makes the same split.
        return record.type == EntryType::Task ? FormatElapsed(record.timing) : FormatDuration(record.callMinutes);
    case FieldKind::StartDate:
        return DateText(record.timing.startedOn);
    case FieldKind::StartTime:
        // A start time is written only with a start date, because the import refuses a time whose
        // date is missing.
        return record.timing.startedOn.HasDate() ? TimeText(record.timing.startedOn.Minute()) : QString();
    case FieldKind::Phone:
        return record.call.phone.GetPart(PhonePart::Complete);
    case FieldKind::Amount:
        return FormatMoney(record.amount);
    case FieldKind::Status:
        return entry.Database().CallStatuses().GetName(record.callStatus);
    case FieldKind::Submitted:
        return record.submitted ? "Yes" : "No";
    case FieldKind::CallOrExpenseType:
        return KindText(entry);
    case FieldKind::Mileage:
        // Zero counts as not entered here and for the rate below, whereas an amount of zero is
        // written out.
        return record.expense.mileage == 0 ? QString() : QString::number(record.expense.mileage);
    case FieldKind::MileageRate:
        return record.expense.rate == 0 ? QString() : FormatMoney(record.expense.rate);
    case FieldKind::From:
        return entry.GetCreatorName();
    case FieldKind::Addressee:
        return MembersText(entry, AssignmentText::Recipients);
    case FieldKind::Assignee:
        return MembersText(entry, AssignmentText::Assignees);
    case FieldKind::Category:
        return MembersText(entry, AssignmentText::Categories);
    default:
        return {};
    }
}

QString FieldText(const OXEntry& entry, FieldKind kind, const FieldOrder& order)
{
    const EntryRecord& record = entry.Record();
    // Has to come before the text fields, so that the note is written through PlainNoteText() and
    // not as it is stored.
    if (kind == FieldKind::Text)
        return PlainNoteText(record);
    if (const QString* text = record.TextField(kind))
        return *text;
    if (const int index = FieldIndex(kind, FieldKind::Extension1, FieldKind::Extension6); index >= 0)
        return record.address.phones[index].extension;
    if (const int index = FieldIndex(kind, FieldKind::Phone1, FieldKind::Phone6); index >= 0) {
        // If the matching extension is a column of its own, the phone column holds the number
        // alone, so the extension is not written twice. Without that column the complete form is
        // used and the extension is not lost. Phone2 looks for Extension2, for example.
        const bool extensionHasColumn = std::ranges::count(order, FieldAt(FieldKind::Extension1, index)) > 0;
        return record.address.phones[index].GetPart(extensionHasColumn ? PhonePart::Number : PhonePart::Complete);
    }
    return FormattedField(entry, kind);
}

Result Write(QFileDevice& file, const QByteArray& bytes)
{
    // A write that takes fewer bytes than it was given counts as a failure too, so a cut record is
    // not reported as written.
    return file.write(bytes) == bytes.size() ? Result::Ok : FileFailure(file);
}

} // namespace

Fallible<EntryVersions> WriteEntryAsText(OXDatabase& database, const OXEntrySet& ids, const FieldOrders& orders,
                                         QFileDevice& file, KVTaskFeedbackProtocol& feedback)
{
    const auto writeRecord = [&](const OXEntry& entry) {
        // Looked up with at(), so each type among the entries needs an order, even if it is an
        // empty one.
        const FieldOrder& order = orders.at(entry.Type());
        QStringList fields;
        for (const FieldKind kind : order)
            fields << FieldText(entry, kind, order);
        // A type without columns writes nothing at all. Formatting an empty list could leave a
        // blank record in the file.
        return fields.isEmpty() ? Result::Ok : Write(file, FormatDelimitedRecord(fields).toUtf8());
    };
    // The mark has to be the very first bytes of the file, so it is written before any entry is
    // visited.
    KV_TRY(Write(file, Utf8Mark));
    return VisitEntries(database, ids, feedback, writeRecord);
}
