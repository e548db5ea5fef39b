/*
 * Translates field kinds to display names and back, and lists the fields that each entry type
 * offers. Naming tries the numbered runs first, then the names that depend on the type, and last
 * the fixed table. The way back has no table of its own: it names each candidate and compares, so
 * both directions agree. Runs and name arrays rely on the order of the FieldKind enumerators.
 */
#include "engine/tables/FieldNames.h"

#include "engine/OXDatabase.h"
#include "engine/tables/KVAddressCustomization.h"
#include "engine/tables/KVCustomLabels.h"

namespace {

using enum FieldKind;

// Searched by kind, so the order here is free. A kind that neither this table nor
// NameWithMnemonics covers has an empty name.
constexpr std::pair<FieldKind, const char*> FixedNames[] = {
    {Type, "Type"},
    {Date, "Date"},
    {AlarmTime, "Alarm Time"},
    {FieldKind::AdvanceNotice, "Advance Notice"},
    {BeginTime, "Begin Time"},
    {EndTime, "End Time"},
    {DateFinished, "Date Finished"},
    {Priority, "Priority"},
    {ElapsedTime, "Elapsed Time"},
    {StartDate, "Start Date"},
    {StartTime, "Start Time"},
    {LastName, "Last Name"},
    {FirstName, "First Name"},
    {Initial, "Initial"},
    {Salutation, "Mr/Mrs"},
    {Nickname, "Nick Name"},
    {JobTitle, "Title"},
    {Company, "Organization"},
    {EmailAddress, "E-Mail Address"},
    {FromTo, "From/To"},
    {NameCompany, "Name/Company"},
    {WorkAddress, "Work Address"},
    {HomeAddress, "Home Address"},
    {Phone, "Phone"},
    {Amount, "Amount"},
    {Status, "Status"},
    {Submitted, "Submitted"},
    {Subject, "Subject"},
    {Location, "Location"},
    {With, "With"},
    {Purpose, "Purpose"},
    {Mileage, "Mileage"},
    {MileageRate, "Mileage Rate"},
    {From, "From"},
    {Addressee, "Addressee"},
    {Assignee, "Assignee"},
    {Category, "Category"},
    {Text, "Text"},
    {CustomField, "Custom Field"},
    {NoteTitle, "NoteTitle"},
};

// Indexed by the distance from WorkAddress1 or HomeAddress1, so the order must match both runs of
// enumerators.
constexpr const char* PostalNames[] = {"Address1", "Address2", "Address3", "City", "State", "Zip", "Country"};

/// The last two phones share their description, so they are numbered.
constexpr const char* PhoneSuffixes[] = {"", "", "", "", " 1", " 2"};
// This phone's description stands without the word "Phone": "FAX", but "Office Phone". Its
// extension is still "FAX Extension".
constexpr int FaxPhone = 1;

QString FixedName(FieldKind kind)
{
    const auto* found = std::ranges::find(FixedNames, kind, &std::pair<FieldKind, const char*>::first);
    return found == std::end(FixedNames) ? QString() : QString(found->second);
}

QString PhoneName(const OXDatabase& database, int index, const QString& word)
{
    // The suffix goes by position, not by text. With the description "Other" at index 4, the names
    // are "Other Phone 1" and "Other Extension 1".
    return database.AddressFormats().GetDefaultPhoneDescription(index) + word + PhoneSuffixes[index];
}

QString CustomName(const OXDatabase& database, EntryType type, int index)
{
    const KVCustomLabels& labels = database.CustomLabels();
    // The fallback counts from 1, so an unused label at index 2 reads "Custom Field 3".
    return labels.IsUsed(type, index) ? labels.GetLabel(type, index) : QString("Custom Field %1").arg(index + 1);
}

// The result may still contain an ampersand from a label or description, which FieldDisplayName
// removes.
QString NameWithMnemonics(const OXDatabase& database, EntryType type, FieldKind kind)
{
    if (const int index = FieldIndex(kind, WorkAddress1, WorkCountry); index >= 0)
        return QString("Work - ") + PostalNames[index];
    if (const int index = FieldIndex(kind, HomeAddress1, HomeCountry); index >= 0)
        return QString("Home - ") + PostalNames[index];
    if (const int index = FieldIndex(kind, Email1, Email4); index >= 0)
        return QString("E-Mail Address %1").arg(index + 1);
    if (const int index = FieldIndex(kind, Phone1, Phone6); index >= 0)
        return PhoneName(database, index, index == FaxPhone ? "" : " Phone");
    if (const int index = FieldIndex(kind, Extension1, Extension6); index >= 0)
        return PhoneName(database, index, " Extension");
    if (const int index = FieldIndex(kind, Custom1, Custom12); index >= 0)
        return CustomName(database, type, index);
    // One kind serves two entry types under different names. For other types it falls through to
    // FixedName, which has no entry for it.
    if (kind == CallOrExpenseType && type == EntryType::PhoneCall)
        return "Call Type";
    if (kind == CallOrExpenseType && type == EntryType::Expense)
        return "Expense Type";
    return FixedName(kind);
}

// Both ends belong to the run, and a single value such as {Assignee} is a run of one field.
struct FieldRun {
    FieldKind first;
    FieldKind last = first;
};

/// What a type offers beyond the fields that all types have.
std::vector<FieldRun> OwnFields(EntryType type)
{
    // Runs cover whatever lies between their ends in the enum, so an enumerator inserted there is
    // offered by each type whose run spans it.
    constexpr FieldRun Reminders{AlarmTime, FieldKind::AdvanceNotice};
    switch (type) {
    case EntryType::Schedule:
        return {{AlarmTime, EndTime}, {Assignee}};
    case EntryType::Task:
        return {Reminders, {DateFinished, StartTime}, {Assignee}};
    case EntryType::Address:
        return {Reminders, {LastName, HomeCountry}, {Email1, Phone6}, {Assignee}, {Extension1, Extension6}};
    case EntryType::Note:
        return {Reminders, {Assignee}, {NoteTitle}};
    case EntryType::Message:
        return {{Subject}, {From, Addressee}};
    case EntryType::PhoneCall:
        return {{BeginTime}, {ElapsedTime}, {NameCompany}, {Phone}, {Status}, {CallOrExpenseType}, {Assignee}};
    case EntryType::Expense:
        return {{Amount}, {Submitted, CallOrExpenseType}, {Location, MileageRate}, {Assignee}};
    // With no fields of its own, this type is also denied the common ones by OfferedFields.
    case EntryType::Multiple:
        break;
    }
    return {};
}

void AppendRuns(std::vector<FieldKind>& kinds, const std::vector<FieldRun>& runs)
{
    for (const FieldRun& run : runs) {
        for (FieldKind kind = run.first; kind <= run.last; kind = FieldAt(kind, 1))
            kinds.push_back(kind);
    }
}

} // namespace

QString FieldDisplayName(const OXDatabase& database, EntryType type, FieldKind kind)
{
    return NameWithMnemonics(database, type, kind).remove(u'&');
}

std::optional<FieldKind> FindFieldKind(const OXDatabase& database, EntryType type, const QString& name)
{
    // An empty name would otherwise match the first kind that has no name.
    if (name.isEmpty())
        return std::nullopt;
    // Otherwise a custom field labelled "Location" would be taken for the expense's field.
    std::vector<FieldKind> kinds = OfferedFields(type);
    // Adds the whole range behind the offered kinds, so fields foreign to the type are still
    // recognised. Offered kinds now occur twice, which does not matter because the first match
    // wins.
    AppendRuns(kinds, {{Type, NoteTitle}});
    for (FieldKind kind : kinds) {
        if (FieldDisplayName(database, type, kind).compare(name, Qt::CaseInsensitive) == 0)
            return kind;
    }
    return std::nullopt;
}

std::vector<FieldKind> OfferedFields(EntryType type)
{
    std::vector<FieldKind> kinds;
    AppendRuns(kinds, OwnFields(type));
    if (!kinds.empty())
        AppendRuns(kinds, {{Type, Date}, {Category, Text}, {Custom1, Custom12}});
    // Needed because the common fields come after the type's own, and because an address lists
    // Assignee ahead of the extensions. It also fixes which kind FindFieldKind picks when two
    // offered fields share a name.
    std::ranges::sort(kinds);
    return kinds;
}
