/*
 * Names the aspects in which two records differ, in the order of the table. Each row of Aspects
 * joins a comparison to a field or a label, and EntryDifferences names the rows whose comparison
 * fails. Several members can share a row, so that many differences may give one name.
 */
#include "engine/exchange/EntryDifferences.h"

#include "engine/record/EntryRecord.h"
#include "engine/tables/FieldNames.h"

namespace {

using Record = const EntryRecord&;

/// A field of the entry, or something that has a label of its own.
struct Aspect {
    // Used for the name only when `label` is null; rows with a label of their own have
    // FieldKind::None here.
    FieldKind field;
    bool (*isSame)(Record, Record);
    const char* label = nullptr;
};

// Each list of members makes a plain function that fits Aspect::isSame. It compares from left to
// right and stops at the first difference.
template <auto... Members>
bool Same(Record a, Record b)
{
    return ((a.*Members == b.*Members) && ...);
}

bool SameNames(Record a, Record b)
{
    // The copy takes the phones and format of `b`, which leaves both out of the comparison. Phones
    // have a row of their own.
    AddressFields address = a.address;
    address.phones = b.address.phones;
    address.format = b.address.format;
    return address == b.address && a.call.name == b.call.name;
}

bool SameText(Record a, Record b)
{
    // A different type counts as a difference in text, since no other row compares it.
    return Same<&EntryRecord::type, &EntryRecord::text, &EntryRecord::title, &EntryRecord::attachments>(a, b) &&
           a.expense.location == b.expense.location && a.expense.with == b.expense.with &&
           a.expense.purpose == b.expense.purpose;
}

bool SameBoundaries(Record a, Record b)
{
    // Range and exceptions are compared only if at least one record is a series; leftovers in two
    // single entries do not count.
    if (!a.IsSeries() && !b.IsSeries())
        return true;
    return a.recurrence.Pattern() == b.recurrence.Pattern() &&
           Same<&EntryRecord::rangeBegin, &EntryRecord::rangeEnd, &EntryRecord::exceptions>(a, b);
}

bool SameElapsedTime(Record a, Record b)
{
    TaskTiming timing = a.timing;
    // The start date has its own row, so it is made equal here and only the rest of the timing
    // counts.
    timing.startedOn = b.timing.startedOn;
    return timing == b.timing && a.callMinutes == b.callMinutes;
}

bool SameAmount(Record a, Record b)
{
    return a.amount == b.amount && a.expense.mileage == b.expense.mileage && a.expense.rate == b.expense.rate;
}

// The entry's date is split over two rows: a move from minute 540 to 600 on the same day differs
// in BeginTime but not in Date.
constexpr Aspect Aspects[] = {
    {FieldKind::NameCompany, SameNames},
    {FieldKind::Phone,
     [](Record a, Record b) { return a.address.phones == b.address.phones && a.call.phone == b.call.phone; }},
    {FieldKind::Date, [](Record a, Record b) { return a.entryDate.StartOfDay() == b.entryDate.StartOfDay(); }},
    {FieldKind::AdvanceNotice, Same<&EntryRecord::advanceNotice>},
    {FieldKind::AlarmTime, Same<&EntryRecord::alarmMinute>},
    {FieldKind::Assignee, Same<&EntryRecord::assignees>},
    {FieldKind::Category, Same<&EntryRecord::categories>},
    {FieldKind::Addressee, Same<&EntryRecord::recipients>},
    {FieldKind::Text, SameText},
    {FieldKind::Priority, Same<&EntryRecord::priority>},
    {FieldKind::BeginTime, [](Record a, Record b) { return a.entryDate.Minute() == b.entryDate.Minute(); }},
    {FieldKind::EndTime, [](Record a, Record b) { return a.EndMinute() == b.EndMinute(); }},
    {FieldKind::None, SameBoundaries, "Boundaries"},
    {FieldKind::StartDate, [](Record a, Record b) { return a.timing.startedOn == b.timing.startedOn; }},
    {FieldKind::ElapsedTime, SameElapsedTime},
    {FieldKind::DateFinished, Same<&EntryRecord::finished, &EntryRecord::finishedOn>},
    {FieldKind::None, Same<&EntryRecord::urgent>, "Urgent"},
    {FieldKind::CallOrExpenseType, Same<&EntryRecord::incoming, &EntryRecord::expenseType>},
    {FieldKind::Status, Same<&EntryRecord::callStatus>},
    {FieldKind::Submitted, Same<&EntryRecord::submitted>},
    {FieldKind::Amount, SameAmount},
    {FieldKind::CustomField, Same<&EntryRecord::customFields>},
};

} // namespace

QStringList EntryDifferences(const OXDatabase& database, const EntryRecord& existing, const EntryRecord& incoming)
{
    QStringList names;
    for (const Aspect& aspect : Aspects) {
        // The names are those for the type of the existing entry, even if the incoming one has
        // another.
        if (!aspect.isSame(existing, incoming))
            names.append(aspect.label ? aspect.label : FieldDisplayName(database, existing.type, aspect.field));
    }
    // A field without a display name leaves an empty string, which is dropped, so the list holds
    // only names that can be shown.
    names.removeAll(QString());
    return names;
}
