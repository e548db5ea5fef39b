// What the program does for its telephony components when they call it.
#include "comm/telephone/CallerLookup.h"
#include "comm/telephone/PhoneLog.h"
#include "comm/telephone/TelephonyComponents.h"
#include "engine/OXDatabase.h"
#include "entry/OXEntryModify.h"
#include "os/Product.h"
#include "shell/Shell.h"

#include <QCoreApplication>

QCoreApplication* TelephonyComponents::TelGetApplication()
{
    return QCoreApplication::instance();
}

QString TelephonyComponents::TelGetProgramTitle()
{
    return text::ProductTitle;
}

OXDatabase* TelephonyComponents::TelGetDatabase()
{
    // A closed database is given as null, so a component must test the pointer before it uses it.
    return CurrentDatabase().IsOpen() ? &CurrentDatabase() : nullptr;
}

int TelephonyComponents::TelFillCallerList(QListWidget& list, const QString& number, bool closingItem)
{
    if (!CurrentDatabase().IsOpen())
        return 0;
    return FillCallerList(list, FindCallersByNumber(CurrentDatabase(), number), closingItem);
}

/// The number as the asking dialog's entry holds it wins over the one given.
OXEntryModify* TelephonyComponents::TelCreateCallLog(bool incoming, EntryId link, const OXEntry* asking,
                                                     const KVPhoneField* phone, const QString& name,
                                                     const QString& number)
{
    CallParty party{.name = name, .number = number, .entry = link};
    if (asking) {
        const CallParty held = CallPartyOf(asking, phone, number);
        // Number and extension are replaced together, so that both come from the same source. If
        // the entry holds only extension 12, the given number gives way to an empty one. If it
        // holds neither, the given number stays.
        if (!held.number.isEmpty() || !held.extension.isEmpty()) {
            party.number = held.number;
            party.extension = held.extension;
        }
        // The name follows the opposite rule: the given one wins, and the entry only fills a gap.
        if (party.name.isEmpty())
            party.name = held.name;
    }
    return StartPhoneLogEntry(party, incoming);
}

void TelephonyComponents::TelStopCallTimer(OXEntryModify* call)
{
    if (call)
        call->ShowOnOffState();
}

void TelephonyComponents::TelRequestPhoneDialer()
{
    // This only leaves a note. PollTelephonyServices opens the dialer at a later tick, outside the
    // component's call, and several requests before then open it once.
    m_dialerRequested = true;
}
