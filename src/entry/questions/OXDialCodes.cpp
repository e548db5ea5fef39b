/*
 * Presents the dial codes in a combo box whose items carry the code number as data, so that
 * choices are found and read by number and not by position or text.
 */
#include "entry/questions/OXDialCodes.h"

#include "engine/OXDatabase.h"
#include "engine/record/KVPhoneField.h"
#include "engine/tables/DialCodeTable.h"
#include "shell/Shell.h"

#include <QComboBox>

OXDialCodes::OXDialCodes(QComboBox* list)
    : m_list(list)
{
}

void OXDialCodes::FillList(int current)
{
    m_list->clear();
    m_list->addItem("Default Dial Code", KVPhoneField::DefaultDialCode);
    // Inclusive: if the user's numbers began at 11 and Count were 10, the last would be 20.
    constexpr int LastNumber = DialCodeTable::FirstUserNumber + DialCodeTable::Count - 1;
    for (int number = DialCodeTable::FirstSharedNumber; number <= LastNumber; ++number) {
        const DialCode code = DialCodeByNumber(CurrentDatabase(), number);
        if (code.IsInUse() || number == current)
            m_list->addItem(code.IsInUse() ? code.name : QString("Dial Code %1").arg(number), number);
    }
    m_list->addItem("No Dial Code", KVPhoneField::NoDialCode);
    // Leaves the default code chosen if SelectCode does not find the current number.
    m_list->setCurrentIndex(0);
    SelectCode(current);
}

void OXDialCodes::SelectCode(int code)
{
    if (const int position = m_list->findData(code); position >= 0)
        m_list->setCurrentIndex(position);
}

int OXDialCodes::GetSelectedCode() const
{
    return m_list->currentData().toInt();
}
