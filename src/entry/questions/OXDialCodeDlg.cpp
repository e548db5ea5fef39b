#include "entry/questions/OXDialCodeDlg.h"

#include "engine/entry/KVPhoneField.h"
#include "entry/questions/OXDialCodes.h"
#include "ui/Controls.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

namespace {

constexpr HelpContext DialCodeHelp{635};

} // namespace

OXDialCodeDlg::OXDialCodeDlg(KVPhoneField& phone, const QString& label, QWidget* parent)
    : OXDialog(DialCodeHelp, parent, "Dial Codes")
    , m_phone(phone)
    , m_codes(Named<QComboBox>("dialCode"))
{
    OXDialCodes(m_codes).FillList(phone.dialCode);

    // The label is the user's own words, and may hold an ampersand.
    auto* number = Named<QLabel>("number", QString("%1: %2").arg(label, phone.GetPart(PhonePart::Number)));
    number->setTextFormat(Qt::PlainText);
    Body()->addWidget(number);
    Body()->addLayout(Form({{"&Dial Code", m_codes}}));
}

bool OXDialCodeDlg::CanClose()
{
    m_phone.dialCode = OXDialCodes(m_codes).GetSelectedCode();
    return true;
}
