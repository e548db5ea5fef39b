// What identifies an entry, and the kinds of entry.
#pragma once

#include <QString>

/// Positive for a stored entry, and never used twice.
using EntryId = qint32;
inline constexpr EntryId NoEntry = 0;

enum class EntryType {
    Schedule = 0,
    Task = 1,
    Address = 3,
    Note = 4,
    Message = 5,
    PhoneCall = 6,
    Expense = 7,
    Multiple = 8, ///< A selection of mixed kinds; never stored.
};

inline constexpr EntryType AllEntryTypes[] = {EntryType::Schedule, EntryType::Task,    EntryType::Address,
                                              EntryType::Note,     EntryType::Message, EntryType::PhoneCall,
                                              EntryType::Expense};

QString EntryTypeName(EntryType type);
