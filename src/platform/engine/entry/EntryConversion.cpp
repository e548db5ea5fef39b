/*
 * Builds a new record from selected parts of an old one. Conversion and masking both start from an
 * empty record and copy only what the result may hold, so a member that nobody copies falls back
 * to its default. The type of the new record has to be set before the dates and texts are
 * converted, because those steps ask it which fields it has.
 */
#include "engine/entry/EntryConversion.h"

#include "engine/format/Formatting.h"
#include "engine/record/EntrySummary.h"
#include "engine/record/EntryTraits.h"
#include "os/Clock.h"

namespace {

void CopyIdentity(const EntryRecord& from, EntryRecord& to)
{
    to.id = from.id;
    to.uuid = from.uuid;
    to.revision = from.revision;
    to.created = from.created;
    to.modified = from.modified;
    to.modifiedMs = from.modifiedMs;
    to.linked = from.linked;
}

void CopySeries(const EntryRecord& from, EntryRecord& to)
{
    to.recurrence = from.recurrence;
    to.rangeBegin = from.rangeBegin;
    to.rangeEnd = from.rangeEnd;
    to.seriesNumber = from.seriesNumber;
    to.exceptions = from.exceptions;
}

void ConvertDates(const EntryRecord& from, EntryRecord& to)
{
    // A missing date becomes today only if the new type cannot do without one.
    const PackedDateTime day = from.entryDate.HasDate() || !NeedsDate(to.type) ? from.entryDate : DateToday();
    // The time of day survives only when both types have one; otherwise it is cleared even if the
    // date is kept.
    to.entryDate = day.WithMinute(HasTimeOfDay(from.type) && HasTimeOfDay(to.type) ? from.entryDate.Minute() : NoTime);
    if (from.type == EntryType::PhoneCall && to.type == EntryType::Schedule)
        to.duration = DurationWord::OfMinutes(from.callMinutes);
    if (to.type == EntryType::PhoneCall)
        to.callMinutes = from.duration.Minutes();
    // A type that cannot recur loses the alarm and the advance notice along with the series.
    if (!CanRecur(to.type))
        return;
    to.alarmMinute = from.alarmMinute;
    to.advanceNotice = from.advanceNotice;
    if (from.IsRecurring())
        CopySeries(from, to);
}

void ConvertTexts(const EntryRecord& from, EntryRecord& to)
{
    to.layout = from.layout;
    to.customFields = from.customFields;
    to.attachments = from.attachments;
    if (HasTitle(to.type))
        to.title = FormatEntrySummary(from);
    if (from.type == EntryType::Address && to.type == EntryType::PhoneCall) {
        // The first phone that has a number is taken, or an empty field if none has.
        const auto phone = std::ranges::find_if(from.address.phones, &KVPhoneField::HasNumber);
        to.call = {FormatAddressSummary(from.address), phone != from.address.phones.end() ? *phone : KVPhoneField()};
    }
    if (from.type == EntryType::PhoneCall && to.type == EntryType::Address) {
        to.address.lastName = from.call.name;
        to.address.phones[0] = from.call.phone;
    }
    const QString amount = from.amount == 0 ? QString() : "Amount: " + FormatMoney(from.amount);
    const QString details = JoinNonEmpty({amount, FormatEntryDetails(from)}, "\n");
    // Details that already became the title, or the name and phone of an address, are not repeated
    // in the note.
    const bool carriedOver =
        details == to.title || (from.type == EntryType::PhoneCall && to.type == EntryType::Address);
    to.text = carriedOver ? from.text : JoinNonEmpty({details, from.text}, "\n");
}

} // namespace

void ForgetIdentity(EntryRecord& record)
{
    // Copying from an empty record resets the id, uuid, revision, time stamps and link mark in one
    // go.
    CopyIdentity({}, record);
    record.seriesNumber = EntryHeader::NoSeries;
    record.delivery = {};
}

EntryRecord ConvertRecord(const EntryRecord& record, EntryType type)
{
    if (record.type == type)
        return record;

    // Completion, priority and the recipients' states are not carried over, so the converted entry
    // starts without them.
    EntryRecord converted;
    converted.type = type;
    CopyIdentity(record, converted);
    ConvertDates(record, converted);
    ConvertTexts(record, converted);
    converted.rights = record.rights;
    converted.categories = record.categories;
    if (type != EntryType::Message)
        converted.assignees = record.assignees;
    if (HasRecipients(type))
        converted.recipients = record.recipients;
    return converted;
}

// A field added to EntryRecord stays hidden here until someone copies it on purpose.
EntryRecord MaskRecord(const EntryRecord& record)
{
    EntryRecord masked;
    CopyIdentity(record, masked);
    CopySeries(record, masked);
    // CopyIdentity has just copied this mark, so it must be cleared after that call.
    masked.linked = false;
    masked.type = record.type;
    masked.entryDate = record.entryDate;
    masked.duration = record.duration;
    masked.finished = record.finished;
    masked.finishedOn = record.finishedOn;
    masked.rights.owner = record.rights.owner;
    masked.assignees = record.assignees.Shared();
    // That there is no text to hide may be seen.
    masked.text = record.text.isEmpty() ? QString() : text::NoViewingRights;
    return masked;
}
