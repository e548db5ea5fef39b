// The services that higher folders provide to lower ones. Those that the application always has are reached by
// Require() only, after Provided() in code that may run without the application; the others by Get(), which may
// return null.
#pragma once

#include "engine/KVDBListener.h"
#include "os/PackedDateTime.h"
#include "os/Result.h"
#include "shell/SearchKind.h"
#include "shell/Service.h"
#include "shell/TapiSelection.h"
#include "shell/ViewType.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class KVViewQuery;
class OXEntry;
class QComboBox;
class QWidget;
class View;
enum class WhoCatFamily;
struct KVPhoneField;

/// The application, as the owner of the database. A path is a directory and a name, without an extension.
class DatabaseHost : public Service<DatabaseHost, Presence::Always> {
public:
    /// Closes the open database, opens that one and puts it at the top of the recent list. The views must be closed.
    /// Reports every failure but AccessDenied, NotADatabase and LoginRefused. The login offers `proposedUser`, or
    /// without one the name under which databases are opened.
    virtual Result OpenDatabase(const QString& path, const QString& proposedUser = {}) = 0;
    virtual void CloseDatabase() = 0;
    /// When no database is open, lets the user choose one, and ends the program if there still is none.
    virtual bool RequireDatabase() = 0;
    /// The name under which databases are opened.
    virtual QString UserName() const = 0;
    /// Whether the program runs without its main window, driven by another program.
    virtual bool IsPopupMode() const = 0;
};

/// The main window, as the owner of the views.
class ViewHost : public Service<ViewHost, Presence::Always> {
public:
    /// Brings up the open view of that type, or opens one. Null when that is not possible.
    virtual View* OpenView(ViewType type) = 0;
    /// Returns false when a view refuses to close.
    [[nodiscard]] virtual bool CloseAllViews() = 0;
    /// Returns whether any view opened.
    virtual bool OpenStartupViews() = 0;
    /// Makes the views that are open now the start-up views.
    virtual Result SaveStartupViews() = 0;
    virtual void ClearStartupViews() = 0;
};

enum class AddressChoice { Work, Home };

/// The entry dialog and its companions. The commands of the Edit menu that need them are enabled while this exists.
class EntryEditing : public Service<EntryEditing, Presence::Always> {
public:
    using Prefill = std::function<void(OXEntry&)>;

    /// Opens the dialog for a new entry. `prefill` may change the entry's defaults before they are shown.
    virtual void NewEntry(EntryType type, const Prefill& prefill = {}) = 0;
    /// Opens the dialog for a stored entry. Of a series, `day` names the occurrence that the user chose.
    virtual Result ModifyEntry(EntryId id, PackedDateTime day = {}) = 0;
    /// Runs the modal dialog that changes all selected entries at once.
    virtual void ModifySelection() = 0;
    /// Returns false when the user cancelled.
    virtual bool ChangeSelectedEntryType(EntryType type) = 0;
    /// Opens the Link Entries dialog, which provides LinkMode until it closes.
    virtual void BeginLinkMode(EntryId id) = 0;
    /// Opens the answer to a message or notification that the user has dealt with, quoting it when `reply` says so.
    /// `message` is the entry as it was read before: a message that nobody keeps is gone by then.
    virtual void RespondToMessage(OXEntry message, ReplyMode reply) = 0;

    /// These give nothing when the user cancelled.
    virtual std::optional<SeriesScope> AskRecurringScope(const OXEntry& entry, PackedDateTime day) = 0;
    virtual std::optional<AddressChoice> AskWorkOrHome() = 0;
};

/// The dialog that asks how to deal with something in the in-basket.
class MessageResponder : public Service<MessageResponder, Presence::Always> {
public:
    virtual std::optional<MessageResponse> ShowIncomingMessage(IncomingKind kind, EntryType type) = 0;
};

/// Exists while a link waits for the user to click its other end.
class LinkMode : public Service<LinkMode> {
public:
    virtual void LinkWith(EntryId id) = 0;
    virtual void EndLinkMode() = 0;
};

/// The dialogs behind EditSearchCriteria and the Find command.
class SearchDialogs : public Service<SearchDialogs, Presence::Always> {
public:
    /// Runs the dialog of one criterion, and stores the user's choice in the query.
    virtual SearchOutcome EditCriterion(KVViewQuery& query, SearchKind kind, QWidget* parent) = 0;
    virtual std::optional<PackedDateTime> AskFindDate(PackedDateTime proposed, QWidget* parent) = 0;
};

class WhoCatPrinting : public Service<WhoCatPrinting, Presence::Always> {
public:
    /// Asks for the printer, and prints the lists of assignees or of categories.
    virtual void PrintWhoCatList(QWidget* parent, WhoCatFamily family) = 0;
};

class Telephone : public Service<Telephone, Presence::Always> {
public:
    /// Dials by the user's dial method. `entry` is the one that the number belongs to, if any.
    virtual void DialNumber(const QString& number, QWidget* parent, const OXEntry* entry = nullptr) = 0;
    /// The same for a number of an entry, with its own dial code and calling card.
    virtual void DialPhoneField(const KVPhoneField& phone, QWidget* parent, const OXEntry* entry) = 0;
    /// Dials the extension of a number of an entry, as it stands.
    virtual void DialExtension(const KVPhoneField& phone, QWidget* parent, const OXEntry* entry) = 0;
    /// Runs the Phone Dialer dialog, which offers `number`. That may be empty.
    virtual void RunDialer(const QString& number, QWidget* parent) = 0;
    /// Fills the combo boxes, of which any may be null, with the lines, addresses and calling cards of the TAPI
    /// component, `cardId` selected. The selection follows the user's choices until it is destroyed, which must happen
    /// before the combo boxes go. Null while the component is missing.
    virtual std::unique_ptr<TapiSelection> CreateTapiComboboxes(QComboBox* line, QComboBox* address, QComboBox* card,
                                                                int cardId) = 0;
};

/// Exists while a mail program is set up.
class MailProgram : public Service<MailProgram> {
public:
    /// Opens the message in the user's mail program. The kind of entry chooses the subject.
    virtual Result SendExternalMail(EntryType kind, const QStringList& addresses, const QString& text,
                                    const QString& attachment = {}) = 0;
    /// Sends it without showing it.
    virtual Result SendSilently(EntryType kind, const QStringList& addresses, const QString& text,
                                const QString& attachment = {}) = 0;
};

class WebBrowser : public Service<WebBrowser, Presence::Always> {
public:
    virtual void LaunchWebBrowser(const QString& address) = 0;
};
