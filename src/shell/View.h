// What the main window and the rest of the program ask of a view.
#pragma once

#include "os/PackedDateTime.h"
#include "os/Result.h"
#include "shell/SearchKind.h"
#include "shell/ViewType.h"

class KVViewQuery;
struct ChangedEntries;
class QWidget;

class View {
public:
    /// Leaves the list of open views.
    virtual ~View();

    /// For a view of the main window, its QMdiSubWindow.
    virtual QWidget& Window() = 0;
    virtual ViewType GetViewType() const = 0;
    virtual PackedDateTime ViewDate() const = 0;
    virtual void ShowDate(PackedDateTime date) = 0;

    /// Marks the view stale. RefreshViews then brings it up to date: a view whose panes show only their lists asks
    /// each list whether the change touched it, and reads and repaints only where one did.
    virtual void OnEntryChanged(const ChangedEntries& changes) = 0;
    virtual void UpdateIfDirty(bool force) = 0;
    virtual void ReloadFonts() = 0;

    /// Carries out SelectAll, Find, or one of the commands that views offer: modes, toggles, navigation, entry size
    /// and text area. The view keeps their texts and check marks up to date, and ignores those that it does not have.
    virtual void RunViewCommand(Command command) = 0;
    /// The sort or filter command in force, such as ShowIncomingMessages; None for a view without modes.
    virtual Command Mode() const = 0;
    /// Stores the note text that is being edited in the text area, and releases its entry.
    virtual void CommitEditorText() = 0;

    virtual KVViewQuery& Query() = 0;
    /// Edits one criterion through EditSearchCriteria, and returns whether anything changed.
    virtual bool RunSearch(SearchKind kind) = 0;
    /// Lays the panes out and fills them from their start, after the criteria have changed.
    virtual void ShowSearchResult() = 0;
    virtual void UpdateRibbonSearch(bool searching) = 0;

    /// Whether it can be grouped by category, and by assignee.
    virtual bool IsListView() const = 0;
    virtual bool HasDueDates() const = 0;
    virtual bool IsGroupedByCategory() const = 0;
    virtual bool IsGroupedByAssignee() const = 0;
    virtual void SetGroupByCategory(bool grouped) = 0;
    virtual void SetGroupByAssignee(bool grouped) = 0;

    /// `section` is a top-level section of the settings store.
    virtual Result SaveViewSettings(const QString& section, bool withSearch) = 0;
    virtual Result LoadViewSettings(const QString& section) = 0;
};
