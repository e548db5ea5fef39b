// Draws the begin and end times of a schedule item.
#pragma once

#include "viewkit/render/OXOutputEntryBase.h"

class OXOutputSched : public OXOutputEntryBase {
public:
    using OXOutputEntryBase::OXOutputEntryBase;

private:
    void DrawBox(FieldCode key) override;
    void DrawBeginTime() override;
    void DrawEndTime();
};
