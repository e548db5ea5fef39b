/*
 * Ties a number field and an extension field to the caller's KVPhoneField and dials from it.
 * Store() takes the texts into the phone and Show() writes them back in the phone's own form; this
 * happens when the user leaves either field and before dialling. The telephone gets a reduced
 * copy, so the stored phone keeps what was typed.
 */
#include "entry/form/PhoneFields.h"

#include "controls/edits/OXEdit.h"
#include "engine/OXEntry.h"
#include "engine/record/KVPhoneField.h"
#include "entry/form/Fields.h"
#include "shell/Services.h"
#include "ui/Controls.h"
#include "ui/KVPreferences.h"
#include "ui/OXSmartButton.h"

namespace {

constexpr int ExtensionWidth = 72;

/// A number that does not read as one is kept as typed, and a modem takes letters and signs as commands: only what
/// can be dialled goes to the telephone.
QString DialCharacters(const QString& text)
{
    // For example, "555-CALL*7" becomes "555*7", and a text with no such character becomes empty.
    QString dialled;
    for (const QChar character : text) {
        if (character.isDigit() || QStringView(u"*#,+").contains(character))
            dialled += character;
    }
    return dialled;
}

KVPhoneField DialablePhone(const KVPhoneField& phone)
{
    KVPhoneField dialled = phone;
    dialled.areaCode = DialCharacters(phone.areaCode);
    dialled.localNumber = DialCharacters(phone.localNumber);
    dialled.extension = DialCharacters(phone.extension);
    return dialled;
}

} // namespace

PhoneFields::PhoneFields(const OXEntry& entry, KVPhoneField& phone, OXEdit* number, int extensionLimit, QWidget* parent)
    : QObject(parent)
    , m_entry(entry)
    , m_phone(phone)
    , m_number(number)
{
    // The other controls take their names from the number field: "number" leads to
    // "numberExtension" and "numberDial".
    const QString name = number->objectName();
    m_extension = Named<OXEdit>(name + "Extension", extensionLimit);
    m_extension->setFixedWidth(ExtensionWidth);
    m_dial = CreateToolButton(name + "Dial", "ribbon/dialer", text::DialPhone, this, [this] { CmDial(); });
    m_dialExtension = CreateToolButton(name + "DialExtension", "entry/dial-extension", text::DialExtension, this,
                                       [this] { CmDialExtension(); });
    // Without a parent, showing the button would open it as a window.
    m_dialExtension->setParent(parent);
    QSizePolicy keepsItsPlace = m_dialExtension->sizePolicy();
    // The button comes and goes with the extension, and keeping its space stops the rest of the
    // row from shifting.
    keepsItsPlace.setRetainSizeWhenHidden(true);
    m_dialExtension->setSizePolicy(keepsItsPlace);

    for (QAbstractButton* button : {m_dial, m_dialExtension})
        button->setEnabled(Telephone::Provided());
    for (OXEdit* edit : {m_number, m_extension})
        CheckOnLeaving(*edit, this, [this] { Store(); });
    Show();
}

QWidget* PhoneFields::Number() const
{
    return m_number;
}

QWidget* PhoneFields::Extension() const
{
    return m_extension;
}

QWidget* PhoneFields::DialButton() const
{
    return m_dial;
}

QWidget* PhoneFields::DialExtensionButton() const
{
    return m_dialExtension;
}

void PhoneFields::Store()
{
    m_phone.SetExtension(m_extension->text());
    // A stored number that is read again would take on today's local area code.
    if (m_number->text() != m_phone.GetPart(PhonePart::Number))
        m_phone.SetNumber(m_number->text(), Preferences().GetLocalAreaCode());
    // Shows the number as the phone now gives it, and lets the extension button appear or vanish
    // to match.
    Show();
}

void PhoneFields::Show()
{
    m_number->setText(m_phone.GetPart(PhonePart::Number));
    m_extension->setText(m_phone.GetExtension());
    // With an extension but no number the button stays hidden, because CmDial() then dials the
    // extension itself.
    m_dialExtension->setVisible(m_phone.HasNumber() && !m_phone.extension.isEmpty());
}

void PhoneFields::CmDial()
{
    // A click on a button need not take the focus from the field, so the text may not have been
    // stored yet.
    Store();
    if (!m_phone.HasNumber())
        CmDialExtension();
    else if (Telephone::Provided() && DialablePhone(m_phone).HasNumber())
        Telephone::Require().DialPhoneField(DialablePhone(m_phone), m_number->window(), &m_entry);
}

void PhoneFields::CmDialExtension()
{
    Store();
    // The test is made on the reduced copy: an extension of letters alone becomes empty there and
    // is not dialled.
    const KVPhoneField dialled = DialablePhone(m_phone);
    if (Telephone::Provided() && !dialled.extension.isEmpty())
        Telephone::Require().DialExtension(dialled, m_number->window(), &m_entry);
}
