// What each type of entry has and can do.
#pragma once

#include "engine/record/EntryType.h"

constexpr bool HasTitle(EntryType type)
{
    return type == EntryType::Note || type == EntryType::Message;
}

constexpr bool HasTimeOfDay(EntryType type)
{
    return type == EntryType::Schedule || type == EntryType::PhoneCall;
}

constexpr bool NeedsDate(EntryType type)
{
    // Of the stored types, this leaves Task, Address, Note and Message free to go without a date.
    return HasTimeOfDay(type) || type == EntryType::Expense;
}

constexpr bool CanRecur(EntryType type)
{
    // Written as exclusions, so Multiple gives true, and a type added to the enum can recur unless
    // it is named here.
    return type != EntryType::Message && type != EntryType::PhoneCall && type != EntryType::Expense;
}

constexpr bool HasRecipients(EntryType type)
{
    return type == EntryType::Schedule || type == EntryType::Task || type == EntryType::Message;
}
