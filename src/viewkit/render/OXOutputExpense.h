// Draws an expense's amount, type and submitted mark.
#pragma once

#include "viewkit/render/OXOutputEntryBase.h"

class OXOutputExpense : public OXOutputEntryBase {
public:
    using OXOutputEntryBase::OXOutputEntryBase;

private:
    void DrawBox(FieldCode key) override;
    void DrawAmount();
    void DrawColorBar();
};
