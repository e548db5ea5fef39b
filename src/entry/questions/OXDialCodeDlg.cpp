#include "entry/questions/OXDialCodeDlg.h"

#include "engine/OXDatabase.h"
#include "engine/entry/KVPhoneField.h"
#include "engine/tables/DialCodeTable.h"
#include "shell/Shell.h"
#include "ui/Controls.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

namespace {

constexpr HelpContext DialCodeHelp{635};

} // namespace

OXDialCodeDlg::OXDialCodeDlg(KVPhoneField& phone, const QString& label, QWidget* parent)
    : OXDialog(DialCodeHelp, parent, "Dial Code")
    , m_phone(phone)
    , m_codes(Named<QComboBox>("dialCode"))
{
    m_codes->addItem("Default Dial Code", KVPhoneField::DefaultDialCode);
    constexpr int LastNumber = DialCodeTable::FirstUserNumber + DialCodeTable::Count - 1;
    for (int number = DialCodeTable::FirstSharedNumber; number <= LastNumber; ++number) {
        const DialCode code = DialCodeByNumber(Database(), number);
        // A number whose code has been removed since stays on offer, so that OK does not change it unasked.
        if (code.IsInUse() || number == phone.dialCode)
            m_codes->addItem(code.IsInUse() ? code.name : QString("Dial Code %1").arg(number), number);
    }
    m_codes->addItem("No Dial Code", KVPhoneField::NoDialCode);
    m_codes->setCurrentIndex(std::max(m_codes->findData(phone.dialCode), 0));

    // The label is the user's own words, and may hold an ampersand.
    auto* number = Named<QLabel>("number", QString("%1: %2").arg(label, phone.GetPart(PhonePart::Number)));
    number->setTextFormat(Qt::PlainText);
    Body()->addWidget(number);
    Body()->addLayout(Form({{"&Dial Code", m_codes}}));
}

bool OXDialCodeDlg::CanClose()
{
    m_phone.dialCode = m_codes->currentData().toInt();
    return true;
}
