// The window of a view: a bound page with its panes, and a ribbon below it.
#pragma once

#include "engine/query/KVViewQuery.h"
#include "shell/View.h"
#include "viewkit/OXViewWindowSupport.h"
#include "viewkit/ViewDescription.h"
#include "viewkit/ViewMenus.h"
#include "viewkit/ViewSettings.h"

#include <QMdiSubWindow>

class QGridLayout;

/// A view passes its description, ends its constructor with SetupWindow, and overrides what it does differently.
/// Lists derive from OXListView.
class OXViewWindow : public QMdiSubWindow, public View, public OXViewWindowSupport {
    Q_OBJECT

public:
    ~OXViewWindow() override;

    BoundPage& Page() const { return *m_page; }
    OXViewRibbon& Ribbon() const { return *m_ribbon; }

    QWidget& Window() final { return *this; }
    ViewType GetViewType() const final { return m_description.type; }
    QColor GetBackgroundColor() const final { return m_description.colour; }
    bool IsActiveView() const final;
    Command Mode() const override { return Command::None; }

    /// Today, unless the view sets another.
    PackedDateTime ViewDate() const override { return m_date; }
    /// Puts that day at the top of the active pane, if that is sorted by date.
    void ShowDate(PackedDateTime date) override;
    /// The Find command: asks for a date and shows it.
    virtual void FindDate();

    void OnEntryChanged(const ChangedEntries& changes) override;
    void UpdateIfDirty(bool force) override;
    void RedrawPanes() override;
    void ReloadFonts() override;

    /// Calls EvCommand, and then brings the menus and the caption up to date.
    void RunViewCommand(Command command) final;
    void CommitEditorText() override {}

    KVViewQuery& Query() final { return m_query; }
    bool RunSearch(SearchKind kind) override;
    void ShowSearchResult() override;
    void UpdateRibbonSearch(bool searching) final;

    bool IsListView() const final { return OffersInMenu(Command::GroupByCategory); }
    bool HasDueDates() const final { return OffersInMenu(Command::GroupByAssignee); }
    bool IsGroupedByCategory() const final { return IsGrouped(Grouping::ByCategory); }
    bool IsGroupedByAssignee() const final { return IsGrouped(Grouping::ByAssignee); }
    void SetGroupByCategory(bool grouped) final;
    void SetGroupByAssignee(bool grouped) final;

    Result SaveViewSettings(const QString& section, bool withSearch) final;
    /// A missing section or key leaves things as they are. The window's place counts only before it is first shown.
    Result LoadViewSettings(const QString& section) final;

    void setVisible(bool visible) override;

signals:
    /// The panes have read their entries again; whatever else shows entries should do the same.
    void Redrawn();

protected:
    explicit OXViewWindow(ViewDescription description);

    /// Makes the panes, reads the settings of this kind of view, and fills the panes.
    void SetupWindow();
    /// Puts a widget, such as a calendar or a tab strip, beside the page or between it and the ribbon.
    void AddBesidePage(QWidget* widget, Qt::Edge edge);
    /// Whether the view has been told of changes that reach what it shows, since it last took them in. A change of
    /// entries reaches it only where the list of one of its panes, or of a zoom window over them, has changed.
    bool TakeChange();
    /// Whether the change that TakeChange last took in was of entries alone, in a view that shows only its lists: not
    /// of the stored tables, nor of a file whose change log began anew.
    bool TookOnlyEntries() const { return m_tookOnlyEntries; }
    /// Reads the entries again where a change reached the view, and sets the panes up anew where forced.
    void UpdateFor(bool changed, bool force);
    /// False for a view that also shows what it gathers apart from its panes' lists: every change then reaches it.
    virtual bool ShowsOnlyItsLists() const { return true; }
    /// For a view whose panes have read their entries again by other means than RedrawPanes.
    void MarkRedrawn();
    void SetViewDate(PackedDateTime date) { m_date = date; }

    /// Handles SelectAll, Find, the entry sizes and the date steps. An override passes on what it does not know.
    virtual void EvCommand(Command command);
    /// MonthBack, WeekBack, Today, WeekForward or MonthForward.
    virtual void Navigate(Command command);
    /// The first pane fills the page.
    void LayoutPanes() override;

    /// The name of the view's type, unless the view has more to say.
    virtual QString Caption() const;
    void UpdateCaption();
    /// Sets the texts and check marks for the view's present state. They are taken back when it loses the activation.
    virtual void UpdateViewMenus(ViewMenus& /*menus*/) const {}
    /// For a change that no command has made. Does nothing while the view is not active.
    void RefreshMenus();
    virtual void ActivateView(bool activated);
    /// Gives the keyboard to the active pane.
    virtual void OnViewFocus();

    /// The cursor stands on the view's section. After loading, the panes are set up and start again.
    virtual void LoadOwnSettings(OXInitFile& /*settings*/) {}
    virtual void SaveOwnSettings(OXInitFile& /*settings*/) const {}

    /// Returns false to keep the window open.
    virtual bool CanClose() { return true; }

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool OffersInMenu(Command command) const;
    bool IsGrouped(Grouping grouping) const;
    void FollowWindowState(Qt::WindowStates state);
    void ShowForFirstTime();
    void ReadSection(OXInitFile& settings);

    ViewDescription m_description;
    KVViewQuery m_query;
    PackedDateTime m_date;
    bool m_stale = false;
    /// Anything may have changed, not only the entries that the lists take in.
    bool m_staleEverywhere = false;
    bool m_tookOnlyEntries = false;
    ViewMenus m_menus;
    /// Until the window is first shown.
    std::optional<ViewPlacement> m_opening = ViewPlacement();
    /// What Caption last gave. A title from the settings stands until that changes.
    QString m_ownCaption;

    QGridLayout* m_grid;
    BoundPage* m_page;
    OXViewRibbon* m_ribbon;
};
