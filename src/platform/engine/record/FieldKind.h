// The codes of an entry's fields, as stored in export layouts, report settings and searches.
#pragma once

enum class FieldKind {
    None = 0,
    Type = 1,
    Date,
    AlarmTime,
    AdvanceNotice,
    BeginTime,
    EndTime,
    DateFinished,
    Priority,
    ElapsedTime,
    StartDate,
    StartTime,
    LastName = 12,
    FirstName,
    Initial,
    Salutation,
    Nickname,
    JobTitle,
    Company,
    WorkAddress1 = 19,
    WorkAddress2,
    WorkAddress3,
    WorkCity,
    WorkState,
    WorkZip,
    WorkCountry,
    HomeAddress1 = 26,
    HomeAddress2,
    HomeAddress3,
    HomeCity,
    HomeState,
    HomeZip,
    HomeCountry,
    EmailAddress = 33,
    Email1,
    Email2,
    Email3,
    Email4,
    Phone1 = 38,
    Phone2,
    Phone3,
    Phone4,
    Phone5,
    Phone6,
    FromTo = 44,
    NameCompany,
    WorkAddress,
    HomeAddress,
    Phone,
    Amount,
    Status,
    Submitted,
    CallOrExpenseType = 52,
    Subject,
    Location,
    With,
    Purpose,
    Mileage,
    MileageRate,
    From,
    Addressee,
    Assignee = 61,
    Category,
    Text,
    CustomField,
    Custom1 = 65,
    Custom12 = 76,
    Extension1 = 77,
    Extension6 = 82,
    NoteTitle = 84,
    EmptySlot = 85,
};

/// The kind that lies `index` places after the first of a numbered run, such as FieldKind::Custom1.
constexpr FieldKind FieldAt(FieldKind first, int index)
{
    return static_cast<FieldKind>(static_cast<int>(first) + index);
}

/// The place of a kind in the run from `first` to `last`, or -1 when it lies outside.
constexpr int FieldIndex(FieldKind kind, FieldKind first, FieldKind last)
{
    return kind >= first && kind <= last ? static_cast<int>(kind) - static_cast<int>(first) : -1;
}
