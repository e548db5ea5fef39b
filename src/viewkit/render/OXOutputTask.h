// Draws a task's priority and timing.
#pragma once

#include "viewkit/render/OXOutputEntryBase.h"

class OXOutputTask : public OXOutputEntryBase {
public:
    using OXOutputEntryBase::OXOutputEntryBase;

private:
    void DrawBox(FieldCode key) override;
    void DrawElapsedTime();
    void DrawPriorityBox();
    void DrawStart();
};
