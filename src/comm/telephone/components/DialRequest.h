// What one dial asks of the line, whichever way the user's dial method dials it.
#pragma once

#include <QString>

class OXEntry;
class TapiSelection;
struct KVPhoneField;

struct DialRequest {
    /// What the line dials, with the dial code's digits.
    QString dialString;
    /// The number as the user typed or stored it. "Last" in the Phone Dialer offers it again.
    QString typedNumber;
    /// What the call concerns, for the phone log. Either may be null.
    const OXEntry* entry = nullptr;
    const KVPhoneField* phone = nullptr;
    /// The line and calling card chosen in the asking dialog, for a dial through the TAPI component. May be null.
    TapiSelection* tapiLines = nullptr;
};
