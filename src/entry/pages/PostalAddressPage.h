// The page of an address entry's work address, or of its home address.
#pragma once

#include "engine/tables/KVAddressLayout.h"
#include "entry/pages/FieldPage.h"

class QLabel;

class PostalAddressPage : public FieldPage {
public:
    PostalAddressPage(EntryDraft& draft, AddressPlace place);

    void ShowCaptions() override;

private:
    struct Caption {
        AddressField field;
        QLabel* label;
    };

    QLabel* AddCaption(AddressField field, QWidget* edit);

    std::vector<Caption> m_captions;
};
