// Which fields of an entry have been edited, and so what a multiple modify copies to the selected entries.
#pragma once

#include <QFlags>

#include <optional>

enum class EntryChange {
    Date = 0x4,
    AdvanceNotice = 0x8,
    Alarm = 0x10,
    Assignees = 0x20,
    Categories = 0x40,
    Recipients = 0x80,
    Text = 0x100,
    Rights = 0x200,
    Priority = 0x400,
    BeginTime = 0x800,
    EndTime = 0x1000, ///< Also the length of a phone call.
    Purge = 0x2000,
    StartDate = 0x8000,
    TimeSpent = 0x10000,
    Urgent = 0x40000,
    DeleteRight = 0x2000000,
    CallDirection = 0x4000000,
    CallStatus = 0x8000000,
    Submitted = 0x10000000,
};
Q_DECLARE_FLAGS(EntryChanges, EntryChange)
Q_DECLARE_OPERATORS_FOR_FLAGS(EntryChanges)

/// What the pattern entry of a multiple modify cannot say through its record.
struct MultipleModifyOptions {
    /// With Date: remove the date. Otherwise the pattern's date and finished-on date apply where they have a year.
    bool clearDate = false;
    /// With BeginTime: move each entry by so many minutes instead of setting its time.
    std::optional<int> timeShift;
    /// With EndTime: each schedule item ends at this minute, whenever it begins. Otherwise it takes the pattern's
    /// length.
    std::optional<int> endMinute;
    /// With Rights: which of the two sides to change.
    bool viewRights = false;
    bool modifyRights = false;
};
