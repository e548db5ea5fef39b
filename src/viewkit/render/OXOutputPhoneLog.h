// Draws a phone call's time, length, direction and status.
#pragma once

#include "viewkit/render/OXOutputEntryBase.h"

class OXOutputPhoneLog : public OXOutputEntryBase {
public:
    using OXOutputEntryBase::OXOutputEntryBase;

private:
    void DrawBox(FieldCode key) override;
    void DrawBeginTime() override;
};
