// The page of an address entry's six telephone numbers, from which they are also dialled.
#pragma once

#include "entry/pages/FieldPage.h"

class PhoneFields;
class QGridLayout;
class QPushButton;

class PhoneNumbersPage : public FieldPage {
public:
    explicit PhoneNumbersPage(EntryDraft& draft);

    void Store() override;
    void ShowCaptions() override;

private:
    struct Line {
        QPushButton* label;
        PhoneFields* fields;
    };

    KVPhoneField& Phone(int index) const { return Draft().Record().address.phones[index]; }
    QString LabelOf(int index) const;
    void AddLine(QGridLayout& grid, int index);
    void CmLabel(int index);
    void CmDialCode(int index);

    std::vector<Line> m_lines;
};
