// What the list views add to the program: Position Note, and the question that finishing a message asks.
#pragma once

#include "app/commands/Feature.h"
#include "shell/Services.h"

class ListsFeature : public Feature, public MessageResponder {
public:
    ListsFeature();

    std::optional<MessageResponse> ShowIncomingMessage(IncomingKind kind, EntryType type) override;
};
