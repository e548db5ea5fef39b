// The services that higher folders provide to lower ones. Each is reached by its Get(), which may return null.
#pragma once

#include "engine/entry/EntryType.h"
#include "os/PackedDateTime.h"
#include "os/Result.h"
#include "shell/SearchKind.h"
#include "shell/Service.h"
#include "shell/ViewType.h"

#include <QStringList>

#include <functional>
#include <optional>

class KVViewQuery;
class OXEntry;
class QWidget;
class View;

/// The main window, as the owner of the views.
class ViewHost : public Service<ViewHost> {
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

/// The entry dialog.
class EntryEditing : public Service<EntryEditing> {
public:
    using Prefill = std::function<void(OXEntry&)>;

    /// Opens the dialog for a new entry. `prefill` may change the entry's defaults before they are shown.
    virtual void NewEntry(EntryType type, const Prefill& prefill = {}) = 0;
    /// Opens the dialog for a stored entry. Of a series, `day` names the occurrence that the user chose.
    virtual Result ModifyEntry(EntryId id, PackedDateTime day = {}) = 0;
};

/// Exists while a link waits for the user to click its other end.
class LinkMode : public Service<LinkMode> {
public:
    virtual void LinkWith(EntryId id) = 0;
    virtual void EndLinkMode() = 0;
};

/// The dialogs behind EditSearchCriteria and the Find command.
class SearchDialogs : public Service<SearchDialogs> {
public:
    /// Runs the dialog of one criterion, and stores the user's choice in the query.
    virtual SearchOutcome EditCriterion(KVViewQuery& query, SearchKind kind, QWidget* parent) = 0;
    virtual std::optional<PackedDateTime> AskFindDate(PackedDateTime proposed, QWidget* parent) = 0;
};

class Telephone : public Service<Telephone> {
public:
    /// Dials by the user's dial method. `entry` is the one that the number belongs to, if any.
    virtual void DialNumber(const QString& number, QWidget* parent, const OXEntry* entry = nullptr) = 0;
};

/// Exists while a mail program is set up.
class ExternalMail : public Service<ExternalMail> {
public:
    /// The kind of entry chooses the subject.
    virtual Result SendExternalMail(EntryType kind, const QStringList& addresses, const QString& text) = 0;
};

class WebBrowser : public Service<WebBrowser> {
public:
    virtual void LaunchWebBrowser(const QString& address) = 0;
};
