// The fields of an address: the person's names, title and company, and the follow-up date.
#pragma once

#include "engine/tables/KVAddressLayout.h"
#include "entry/form/DatedForm.h"
#include "entry/form/TextFields.h"

class KVComboBox;
class QGridLayout;
class QLabel;

class AddressForm : public DatedForm {
public:
    explicit AddressForm(EntryDraft& draft);

    QWidget* Read() override;
    void RememberChoices() override;
    QWidget* FirstField() const override;
    void ApplyAddressFormat() override;

private:
    struct Field {
        AddressField field;
        QLabel* label;
        QWidget* edit;
    };

    void AddField(AddressField field, QWidget* edit, int row, int column);
    void AddNameFields();

    TextFields m_texts;
    QGridLayout* m_grid;
    KVComboBox* m_salutation;
    std::vector<Field> m_fields;
};
