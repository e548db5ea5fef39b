#include "comm/telephone/Dialling.h"

#include "comm/telephone/FaxManager.h"
#include "comm/telephone/OXDialANumber.h"
#include "comm/telephone/OXPCPhoneDialingDlg.h"
#include "comm/telephone/TelephonyComponents.h"
#include "ui/KVPreferences.h"

namespace {

bool DialByMethod(const DialRequest& request, QWidget* parent)
{
    KVPreferences& preferences = Preferences();
    const DialMethod method = preferences.GetDialMethod();
    TelephonyComponents* components = TelephonyComponents::Get();
    switch (method) {
    case DialMethod::Tapi:
        return components && components->TapiCreateDialingDialog(request, parent) == TelephonyComponent::Done;
    case DialMethod::Tsapi:
        return components && components->TsapiCreateDialingDialog(request, parent) == TelephonyComponent::Done;
    case DialMethod::Dde:
        return OXPCPhoneDialingDlg(request.dialString, request.entry, request.phone, parent).exec() !=
               QDialog::Rejected;
    case DialMethod::Com1:
    case DialMethod::Com2:
    case DialMethod::Com3:
    case DialMethod::Com4:
        break;
    }
    const CallParty party = CallPartyOf(request.entry, request.phone, request.dialString);
    OXDialANumber dialog(static_cast<int>(method), request.dialString, party, parent);
    return dialog.exec() == OXDialANumber::Done;
}

} // namespace

/// The fax program lets go of the line while the number is dialled, whatever comes of it.
bool DialNumber(const DialRequest& request, QWidget* parent)
{
    KVPreferences& preferences = Preferences();
    if (!request.typedNumber.isEmpty()) {
        preferences.SetLastDialedNumber(request.typedNumber);
        static_cast<void>(preferences.Save());
    }
    SendFaxGoIdle();
    const bool dialled = DialByMethod(request, parent);
    SendFaxGoActive();
    return dialled;
}
