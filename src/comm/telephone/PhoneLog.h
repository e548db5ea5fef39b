// The phone-call entry that the user may keep of a call made or taken.
#pragma once

#include "engine/OXEntry.h"

class OXEntryModify;
struct KVPhoneField;

/// Who a call is with, as the phone log writes it down.
struct CallParty {
    QString name;
    QString number;
    QString extension;
    /// The entry that the call concerns, which the new call is linked to; 0 for none.
    EntryId entry = 0;
};

/// The party of an address's or a phone call's number. For any other entry, or none, the number that was dialled.
CallParty CallPartyOf(const OXEntry* entry, const KVPhoneField* phone, const QString& dialled);

/// Opens the entry dialog of a new phone call with that party, to be linked to its entry once both are stored.
/// In a network database the call is assigned to the user who made or took it. Null when the dialog cannot open.
OXEntryModify* StartPhoneLogEntry(const CallParty& party, bool incoming);
