// Draws an address as a card: name and postal address, phone numbers and e-mail addresses.
#pragma once

#include "viewkit/render/OXOutputEntryBase.h"

class OXOutputPeople : public OXOutputEntryBase {
public:
    using OXOutputEntryBase::OXOutputEntryBase;

private:
    void DrawBox(FieldCode key) override;
    void DrawTextLines() override;
    void DrawNameAndAddress();
    void DrawCardColumn(const QStringList& lines);
    void ExtendToCard();
    QStringList PhoneLines() const;
    QStringList EmailLines() const;
};
