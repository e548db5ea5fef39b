/*
 * Refuses a change of type step by step, from the cheapest check to the conversion itself, and
 * hands the entry over by value.
 */
#include "entry/questions/ChangeEntryType.h"

#include "os/Messages.h"
#include "shell/Permissions.h"
#include "shell/Shell.h"
#include "ui/MessageBoxes.h"

std::optional<OXEntry> ConvertSelectedEntry(EntryType type)
{
    if (type == EntryType::Message && !CheckMessagingAllowed())
        return std::nullopt;

    OXEntry entry(CurrentDatabase());
    // Counted first, so that the first id is asked for only when exactly one entry is selected.
    if (Selection().Count() != 1 || entry.ReadById(Selection().FirstEntryId(), ReadMode::ForChange) != Result::Ok) {
        ErrorBeep();
        return std::nullopt;
    }
    if (entry.Type() == EntryType::Message) {
        entry.Unlock();
        ShowInformation("Cannot change the type of a message entry.");
        return std::nullopt;
    }
    if (!entry.CanModify())
        return std::nullopt;

    // Taken before ChangeType, or the copy would already show the new type.
    entry.KeepReferenceCopy();
    if (!Succeeded(entry.ChangeType(type), "The type of the entry cannot be changed."))
        return std::nullopt;
    return entry;
}
