/*
 * Edits the dial code of one phone field and, when dialling goes through TAPI, its calling card.
 * The constructor fills the controls from the field, and CanClose writes the choices back into the
 * same object, which must therefore outlive the dialog.
 */
#include "entry/questions/OXDialCodeDlg.h"

#include "engine/record/KVPhoneField.h"
#include "entry/questions/OXDialCodes.h"
#include "shell/Services.h"
#include "ui/Controls.h"
#include "ui/KVPreferences.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

namespace {

constexpr HelpContext DialCodeHelp{635};

bool DialsThroughTapi()
{
    return Preferences().GetDialMethod() == DialMethod::Tapi;
}

QString Title()
{
    return DialsThroughTapi() ? "Dial Code And Calling Card" : "Dial Codes";
}

} // namespace

OXDialCodeDlg::OXDialCodeDlg(KVPhoneField& phone, const QString& label, QWidget* parent)
    : OXDialog(DialCodeHelp, parent, Title())
    , m_phone(phone)
    , m_codes(Named<QComboBox>("dialCode"))
{
    // The helper keeps nothing but the pointer to the combo box, so a temporary will do here and
    // another one in CanClose.
    OXDialCodes(m_codes).FillList(phone.dialCode);

    // The label is the user's own words, and may hold an ampersand.
    auto* number = Named<QLabel>("number", QString("%1: %2").arg(label, phone.GetPart(PhonePart::Number)));
    number->setTextFormat(Qt::PlainText);
    Body()->addWidget(number);
    QFormLayout* form = Form({{"&Dial Code", m_codes}});
    if (DialsThroughTapi())
        AddCallingCards(*form);
    Body()->addLayout(form);
    setMinimumWidth(CaptionWidth(*this));
}

// Defined here because the header only declares TapiSelection, and the unique_ptr needs the whole
// type to delete it.
OXDialCodeDlg::~OXDialCodeDlg() = default;

/// The card combo box alone, without the lines and their addresses. Without the component there is none.
void OXDialCodeDlg::AddCallingCards(QFormLayout& form)
{
    if (!Telephone::Provided())
        return;
    // Owned here until the component has accepted it: if no selection comes back, the combo box is
    // deleted on return. After release() the form's parent widget takes it over.
    auto cards = std::make_unique<QComboBox>();
    m_cards = Telephone::Require().CreateTapiComboboxes(nullptr, nullptr, cards.get(), m_phone.callingCard);
    if (!m_cards)
        return;
    cards->setObjectName("tapiCard");
    QComboBox* combo = cards.release();
    form.addRow(CreateLabel("&TAPI Calling Card", combo), combo);
}

bool OXDialCodeDlg::CanClose()
{
    // Without the card list the stored calling card stays as it was.
    if (m_cards)
        m_phone.callingCard = m_cards->GetSelectedCardID();
    m_phone.dialCode = OXDialCodes(m_codes).GetSelectedCode();
    return true;
}
