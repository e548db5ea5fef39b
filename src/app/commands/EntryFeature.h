// Provides the entry dialog and its companions to the running program.
#pragma once

#include "app/commands/Feature.h"
#include "shell/Services.h"

// Combines the life cycle of a Feature with the EntryEditing interface, so callers can open the
// entry dialogs through EntryEditing alone. Start, Poll and CanClose keep their defaults from
// Feature, so this object never holds up the closing.
class EntryFeature : public Feature, public EntryEditing {
public:
    void NewEntry(EntryType type, const Prefill& prefill) override;
    Result ModifyEntry(EntryId id, PackedDateTime day) override;
    void ModifySelection() override;
    bool ChangeSelectedEntryType(EntryType type) override;
    void BeginLinkMode(EntryId id) override;
    void RespondToMessage(OXEntry message, ReplyMode reply) override;
    std::optional<SeriesScope> AskRecurringScope(const OXEntry& entry, PackedDateTime day) override;
    std::optional<AddressChoice> AskWorkOrHome() override;
};
