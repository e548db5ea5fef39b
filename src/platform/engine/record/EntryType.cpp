/*
 * Gives the English name of an entry type; a value outside the enum passes through the switch and
 * yields an empty string.
 */
#include "engine/record/EntryType.h"

QString EntryTypeName(EntryType type)
{
    switch (type) {
    case EntryType::Schedule:
        return "Schedule";
    case EntryType::Task:
        return "Task";
    case EntryType::Address:
        return "Address";
    case EntryType::Note:
        return "Note";
    case EntryType::Message:
        return "Message";
    case EntryType::PhoneCall:
        return "Phone Call";
    case EntryType::Expense:
        return "Expense";
    case EntryType::Multiple:
        return "Multiple";
    }
    return {};
}
