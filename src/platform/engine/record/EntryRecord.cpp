/*
 * Finds the string behind a field code, so that plain text can be read or written by code. Runs of
 * consecutive codes are resolved first by their offset, and the switch takes the single ones. A
 * code with no plain text of its own, such as a date or a phone, gives null, so callers must test
 * the result.
 */
#include "engine/record/EntryRecord.h"

namespace {

/// The index counts the three lines, city, state, zip and country.
QString* PostalField(PostalAddress& address, int index)
{
    // The order must follow the work and home address codes: WorkCity is 22 and WorkAddress1 is
    // 19, so index 3 has to be the city. The index is not checked here and must lie from 0 to 6.
    QString* const fields[] = {&address.lines[0], &address.lines[1], &address.lines[2], &address.city,
                               &address.state,    &address.zip,      &address.country};
    return fields[index];
}

} // namespace

QString* EntryRecord::TextField(FieldKind kind)
{
    if (const int index = FieldIndex(kind, FieldKind::WorkAddress1, FieldKind::WorkCountry); index >= 0)
        return PostalField(address.work, index);
    if (const int index = FieldIndex(kind, FieldKind::HomeAddress1, FieldKind::HomeCountry); index >= 0)
        return PostalField(address.home, index);
    if (const int index = FieldIndex(kind, FieldKind::Email1, FieldKind::Email4); index >= 0)
        return &address.emails[index].address;
    // Custom12 is 76 and Custom1 is 65, so the index ends at 11, the last of the twelve custom
    // fields.
    if (const int index = FieldIndex(kind, FieldKind::Custom1, FieldKind::Custom12); index >= 0)
        return &customFields[index];

    switch (kind) {
    case FieldKind::LastName:
        return &address.lastName;
    case FieldKind::FirstName:
        return &address.firstName;
    case FieldKind::Initial:
        return &address.initial;
    case FieldKind::Salutation:
        return &address.salutation;
    case FieldKind::Nickname:
        return &address.nickname;
    case FieldKind::JobTitle:
        return &address.jobTitle;
    case FieldKind::Company:
        return &address.company;
    case FieldKind::NameCompany:
        return &call.name;
    case FieldKind::Location:
        return &expense.location;
    case FieldKind::With:
        return &expense.with;
    case FieldKind::Purpose:
        return &expense.purpose;
    // Two codes lead to the same member, so a walk over the codes meets the title twice.
    case FieldKind::Subject:
    case FieldKind::NoteTitle:
        return &title;
    case FieldKind::Text:
        return &text;
    default:
        return nullptr;
    }
}

const QString* EntryRecord::TextField(FieldKind kind) const
{
    // The other overload only takes addresses and changes nothing, so one mapping serves both.
    return const_cast<EntryRecord*>(this)->TextField(kind);
}
