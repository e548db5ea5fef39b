// What a column of a pane shows.
#pragma once

#include "engine/record/EntryType.h"

#include <QString>

#include <optional>

class KVCustomLabels;

/// The values are stored with the settings of the views.
enum class FieldCode {
    None = 0,
    EntryType = 1,
    Date = 2,
    AdvanceNotice = 4,
    BeginTime = 5,
    EndTime = 6,
    DateFinished = 7,
    Priority = 8, ///< The coloured bar at the left edge, with a task's priority or a check mark.
    ElapsedTime = 9,
    Start = 10,
    EmailAddress = 33,
    Phone = 48,
    Amount = 49,
    Status = 50,
    CallOrExpenseType = 52,
    Who = 61,
    Category = 62, ///< Followed by the status icons.
    Text = 63,     ///< The lines below the columns, in a pane without a FirstLine column.
    Custom1 = 65,
    Custom12 = 76,
    ModifiedOn = 85,
    OnList = 86,
    Links = 87,
    Duration = 88,
    MailTo = 89,
    Owner = 90,
    Urgent = 91,
    Incoming = 92,
    NameAndAddress = 93,
    AlarmTime = 94,
    DateCreated = 96,
    TimeCreated = 97,
    FirstLine = 99,  ///< As much of the entry's text as fits on the line of the columns.
    MoreLines = 100, ///< What did not fit into FirstLine.
    TimeDash = 101,  ///< Between BeginTime and EndTime.
};

/// `index` is 0 for the first custom field.
constexpr FieldCode CustomFieldCode(int index)
{
    return static_cast<FieldCode>(static_cast<int>(FieldCode::Custom1) + index);
}

/// 0 for the first custom field; nothing for any other column.
constexpr std::optional<int> CustomFieldIndex(FieldCode code)
{
    if (code < FieldCode::Custom1 || code > FieldCode::Custom12)
        return std::nullopt;
    return static_cast<int>(code) - static_cast<int>(FieldCode::Custom1);
}

/// The caption of a column unless its view has a better one; empty for a column that only some views name.
QString FieldCaption(FieldCode code);
/// The label that the database gives that custom field of the type, or "Custom Field1" to "Custom Field12" where it
/// gives none. Without a type, always the latter.
QString GetCustomFieldCaption(const KVCustomLabels& labels, std::optional<EntryType> type, int index);
