/*
 * Passes the rest of the program's telephone requests on to the dialling code. The three dialling
 * methods differ only in what they put into the request for the global DialNumber: the number as
 * given, a string built by the dial rules, or the extension. The leading :: is needed there,
 * because the member of the same name would otherwise hide the global function.
 */
#include "comm/telephone/TelephoneService.h"

#include "comm/telephone/DialString.h"
#include "comm/telephone/Dialling.h"
#include "comm/telephone/OXDialDlg.h"
#include "comm/telephone/TelephonyComponents.h"
#include "engine/record/KVPhoneField.h"
#include "shell/Shell.h"
#include "ui/KVPreferences.h"

void TelephoneService::DialNumber(const QString& number, QWidget* parent, const OXEntry* entry)
{
    ::DialNumber({.dialString = number, .typedNumber = number, .entry = entry}, parent);
}

void TelephoneService::DialPhoneField(const KVPhoneField& phone, QWidget* parent, const OXEntry* entry)
{
    const QString number = phone.GetPart(PhonePart::Number);
    // The built string is what gets dialled, while the request also carries the number as the
    // field holds it.
    const QString dialString = BuildDialString(number, phone.dialCode, DialRulesOf(CurrentDatabase(), Preferences()));
    ::DialNumber({.dialString = dialString, .typedNumber = number, .entry = entry, .phone = &phone}, parent);
}

void TelephoneService::DialExtension(const KVPhoneField& phone, QWidget* parent, const OXEntry* entry)
{
    // The phone log takes the number and the extension from the field.
    ::DialNumber({.dialString = phone.GetExtension(), .entry = entry, .phone = &phone}, parent);
}

void TelephoneService::RunDialer(const QString& number, QWidget* parent)
{
    OXDialDlg(parent, number).exec();
}

std::unique_ptr<TapiSelection> TelephoneService::CreateTapiComboboxes(QComboBox* line, QComboBox* address,
                                                                      QComboBox* card, int cardId)
{
    // The result is null both when no TelephonyComponents exists and when its TAPI component is
    // not loaded, so callers need one check for the two cases.
    TelephonyComponents* components = TelephonyComponents::Get();
    if (!components)
        return nullptr;
    return components->CreateTapiComboboxes(line, address, card, cardId);
}
