// How a telephony component and the program call each other. A component places and takes calls by its own means;
// the program only starts it, polls it, and asks it to dial.
#pragma once

#include "engine/record/EntryType.h"
#include "shell/TapiSelection.h"

#include <memory>

class OXDatabase;
class OXEntry;
class OXEntryModify;
class QComboBox;
class QCoreApplication;
class QListWidget;
class QWidget;
struct DialRequest;
struct KVPhoneField;

/// What the program offers a started component. A component calls these on the program's own thread, and keeps no
/// result of them beyond the call that gave it, except a call dialog, which it must watch for being closed.
class TelephonyCallbacks {
public:
    virtual QCoreApplication* TelGetApplication() = 0;
    virtual QString TelGetProgramTitle() = 0;
    /// Null while no database is open.
    virtual OXDatabase* TelGetDatabase() = 0;
    /// Lists the addresses that carry the number, each item holding its entry's id as Qt::UserRole data, and gives
    /// how many were listed. A closing item, with id 0, says what to choose when none of them is the caller.
    virtual int TelFillCallerList(QListWidget& list, const QString& number, bool closingItem) = 0;
    /// Opens the dialog of a new phone call, to be linked to `link` (0 for none) once both are stored. With `asking`,
    /// the number and extension are those of its phone field `phone` for an address, or of the call for a phone call.
    /// Null when the dialog cannot be opened.
    virtual OXEntryModify* TelCreateCallLog(bool incoming, EntryId link, const OXEntry* asking,
                                            const KVPhoneField* phone, const QString& name, const QString& number) = 0;
    /// Stops the timer of a call dialog that TelCreateCallLog gave; nothing for null.
    virtual void TelStopCallTimer(OXEntryModify* call) = 0;
    /// Asks for the Phone Dialer, which opens at the next tick of the main timer.
    virtual void TelRequestPhoneDialer() = 0;

protected:
    ~TelephonyCallbacks() = default;
};

/// What both kinds of component offer.
class TelephonyComponent {
public:
    /// How a dialling dialog ended.
    enum Outcome { NotRun = 0, Done = 1, Cancelled = 2 };

    virtual ~TelephonyComponent() = default;

    /// The callbacks outlive the component, or at least its Shutdown.
    virtual void Startup(TelephonyCallbacks& callbacks) = 0;
    virtual void Shutdown() = 0;
    /// At each tick of the main timer while the component is loaded, started or not.
    virtual void Poll() = 0;
    /// Runs the component's own dialling dialog, and gives its Outcome.
    virtual int CreateDialingDlg(const DialRequest& request, QWidget* parent) = 0;
};

/// A component of the kind that also offers its lines and calling cards to the program's dialogs.
class TapiComponent : public TelephonyComponent {
public:
    /// False while ending the program would cut off a call.
    virtual bool CanShutDown() = 0;
    /// Fills the combo boxes, of which any may be null, and follows the user's choices in them until the selection is
    /// destroyed, which must happen before the combo boxes go.
    virtual std::unique_ptr<TapiSelection> NewOXTapiComboboxes(QComboBox* line, QComboBox* address, QComboBox* card,
                                                               int cardId) = 0;
};
