// A call of the telephone program that the organizer follows, with the windows that it opened for the call.
#pragma once

#include "engine/record/EntryType.h"

#include <QPointer>
#include <QString>

class OXEntryModify;
class OXPCPhoneRingingDlg;

/// A call in progress, from its ringing (or the program's request to log it) until it is answered or ends.
struct OXPCPhoneCall {
    QString callId;
    QString callerNumber;
    QString callerName;
    QString fourth;
    QString fifth;
    QString accountCode;
    QPointer<OXPCPhoneRingingDlg> ringingDialog;
    QPointer<OXEntryModify> logDialog;
    /// The address that the user picked as the caller; 0 for none.
    EntryId chosenEntry = 0;
};
