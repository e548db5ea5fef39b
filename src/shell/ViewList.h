// The open views, which of them is active, and the ways to tell them all of a change.
#pragma once

#include "shell/ChangedEntries.h"
#include "shell/View.h"

#include <QObject>

#include <vector>

class ViewList : public QObject {
    Q_OBJECT

public:
    /// The main window adds the views that it opens. Zoom windows are not listed.
    void Add(View& view);
    void Remove(View& view);

    /// In the order in which they were opened.
    std::vector<View*> All() const { return m_views; }
    View* FirstOfType(ViewType type) const;

    View* Active() const { return m_active; }
    /// A view calls this when it is activated, and with null when it stops being the active one.
    void SetActive(View* view);

signals:
    /// The main window answers by bringing the entry and search commands up to date.
    void ActiveViewChanged();
    /// The active view's search, mode or grouping changed.
    void SearchStateChanged();

private:
    std::vector<View*> m_views;
    View* m_active = nullptr;
};

/// The running program's views.
ViewList& Views();

View* ActiveView();
/// ViewType::None without an active view.
ViewType ActiveViewType();

/// Marks the views that the changes concern as stale. Only the change feed tells the views (shell/ChangeFeed.h).
void BroadcastEntryChange(const ChangedEntries& changes);
/// Brings the stale views up to date, or with `force` all of them, and the links and conflicts of the entry dialogs.
void RefreshViews(bool force = false);
/// Makes every view take up the preferred fonts and week, and draw its entries again.
void UpdateAllViews();
/// Has the Search menu's states worked out again.
void UpdateSearchCommands();
