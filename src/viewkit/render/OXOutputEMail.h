// Draws a message, whose "Who" is the other party.
#pragma once

#include "viewkit/render/OXOutputEntryBase.h"

class OXOutputEMail : public OXOutputEntryBase {
public:
    using OXOutputEntryBase::OXOutputEntryBase;

private:
    void DrawAssignees() override;
};
