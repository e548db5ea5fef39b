/*
 * Runs the life of a view's subwindow: its page and ribbon, activation, commands, updates and
 * stored settings. The constructor builds only the frame; SetupWindow then creates the panes and
 * loads the settings, and the first setVisible applies the stored placement. RunViewCommand passes
 * a command to the virtual EvCommand and afterwards brings menus and caption up to date. Changes
 * of entries are merely marked by OnEntryChanged and taken in when UpdateIfDirty is called. Each
 * redraw ends with the Redrawn signal, which zoom windows follow.
 */
#include "viewkit/OXViewWindow.h"

#include "engine/query/OXEntryCollector.h"
#include "engine/settings/OXInitFile.h"
#include "os/Clock.h"
#include "os/Messages.h"
#include "shell/ChangedEntries.h"
#include "shell/EditSearchCriteria.h"
#include "shell/Services.h"
#include "shell/Shell.h"
#include "ui/Icons.h"
#include "viewkit/OXBrowseView.h"
#include "viewkit/ViewDates.h"
#include "viewkit/panes/OXViewPane.h"
#include "viewkit/ribbon/CommandIcons.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QMdiArea>
#include <QMenu>

#include <algorithm>

namespace {

constexpr char TypeKey[] = "Type";
constexpr char TitleKey[] = "Title";
constexpr char LinesPerEntryKey[] = "LinesPerEntry";
constexpr int MaxTitleLength = 40;
constexpr int MaxStoredLinesPerEntry = 9;

// The page lies in the middle of three rows and three columns, and the ribbon runs below them all.
constexpr int PageCell = 1;
constexpr int GridSize = 3;

QPoint CellBesidePage(Qt::Edge edge)
{
    // Each comparison counts as 0 or 1, so the right edge gives column 2, row 1, and the top edge
    // column 1, row 0. The point holds the column as x and the row as y.
    const int column = PageCell + (edge == Qt::RightEdge) - (edge == Qt::LeftEdge);
    const int row = PageCell + (edge == Qt::BottomEdge) - (edge == Qt::TopEdge);
    return {column, row};
}

void DescribeSystemMenu(QMenu& menu)
{
    // Every action gets the general tip first, and the last one, which closes the window, then has
    // it replaced.
    for (QAction* action : menu.actions())
        action->setStatusTip("Restore, move, or size active window");
    menu.actions().last()->setStatusTip("Close view");
}

} // namespace

OXViewWindow::OXViewWindow(ViewDescription description)
    : m_description(std::move(description))
    , m_query(CurrentDatabase())
    , m_date(DateToday().WithMinute(NoTime))
    , m_grid(new QGridLayout(new QWidget(this)))
    , m_page(new BoundPage)
    , m_ribbon(new OXViewRibbon(m_description.displayButtons, m_description.searchButtons, nullptr))
{
    setObjectName(ViewTypeName(GetViewType()));
    setWindowIcon(Icon(CommandIconName(ViewOpenCommand(GetViewType()))));
    SetHelpContext(this, m_description.help);
    DescribeSystemMenu(*systemMenu());
    m_query.SetOfferedSearches(m_description.offeredSearches);

    m_grid->setContentsMargins({});
    m_grid->setSpacing(0);
    m_grid->addWidget(m_page, PageCell, PageCell);
    m_grid->addWidget(m_ribbon, GridSize, 0, 1, GridSize);
    m_grid->setRowStretch(PageCell, 1);
    m_grid->setColumnStretch(PageCell, 1);
    setWidget(m_grid->parentWidget());
    m_page->SetBinding(m_description.binding);
    m_ribbon->SetActive(false);
}

OXViewWindow::~OXViewWindow()
{
    // Taking the window apart can still change its state or the page's size, and neither may call
    // back into a view that is being destroyed. After an ordinary close the view is already
    // inactive, and ActivateView returns at once.
    disconnect(this, &QMdiSubWindow::windowStateChanged, this, nullptr);
    disconnect(m_page, nullptr, this, nullptr);
    if (Shell::Exists())
        OXViewWindow::ActivateView(false);
    // Panes and zoom windows read the query, so they cannot wait for QWidget's destructor.
    DestroyPanes();
    // This takes the page along, and with it the zoom windows that are its children, while the
    // query member still exists.
    delete widget();
}

// Must run after construction, because loading the settings calls virtual functions such as
// LoadOwnSettings and Caption, which would not reach a derived class from this constructor. The
// panes come first, since both the layout and the settings work on them.
void OXViewWindow::SetupWindow()
{
    CreatePanes(m_description.paneCount, m_page);
    if (m_description.linesPerEntry) {
        for (OXViewPane* pane : Panes())
            pane->SetLinesPerEntry(*m_description.linesPerEntry);
    }
    connect(m_page, &BoundPage::PaneAreaChanged, this, [this] { LayoutPanes(); });
    connect(this, &QMdiSubWindow::windowStateChanged, this,
            [this](Qt::WindowStates, Qt::WindowStates state) { FollowWindowState(state); });
    ReportError(LoadViewSettings(ViewTypeName(GetViewType())), "The settings of the view cannot be read.");
}

void OXViewWindow::AddBesidePage(QWidget* widget, Qt::Edge edge)
{
    const QPoint cell = CellBesidePage(edge);
    m_grid->addWidget(widget, cell.y(), cell.x());
}

void OXViewWindow::LayoutPanes()
{
    Pane().setGeometry(m_page->PaneArea());
}

// Showing, activating and closing

void OXViewWindow::setVisible(bool visible)
{
    // The stored placement waits in m_opening until the window belongs to an MDI area, whose size
    // it needs. Later calls find it empty and take the ordinary way.
    if (visible && m_opening && mdiArea())
        ShowForFirstTime();
    else
        QMdiSubWindow::setVisible(visible);
}

void OXViewWindow::ShowForFirstTime()
{
    // Emptied before anything is shown, because showMaximized and showMinimized come back through
    // setVisible and would otherwise start the first showing again.
    const ViewPlacement placement = *std::exchange(m_opening, std::nullopt);
    const QMdiSubWindow* current = mdiArea()->currentSubWindow();
    const bool othersMaximized = current && current->isMaximized();
    // The list already includes this window, so three subwindows mean two other views.
    const int otherViews = static_cast<int>(mdiArea()->subWindowList().size()) - 1;

    setGeometry(placement.Geometry(mdiArea()->viewport()->size(), otherViews));
    QMdiSubWindow::setVisible(true);
    // A maximized neighbour outweighs the stored state: even a view saved as minimized then opens
    // maximized.
    if (othersMaximized || placement.state == Qt::WindowMaximized)
        showMaximized();
    else if (placement.state == Qt::WindowMinimized)
        showMinimized();
    FollowWindowState(windowState()); // Qt has activated the window while it was still hidden.
}

/// Qt also takes the activation away while the program is in the background. Here a view stays the active one until
/// it is minimized or closed, or another takes over.
void OXViewWindow::FollowWindowState(Qt::WindowStates state)
{
    // A state that is neither minimized nor active means only that the activation went elsewhere,
    // and changes nothing here.
    const bool minimized = state.testFlag(Qt::WindowMinimized);
    if (!minimized && !state.testFlag(Qt::WindowActive))
        return;
    // A hidden window is not made active, which is why ShowForFirstTime calls this function again
    // once the window is visible.
    if (IsActiveView() && minimized)
        ActivateView(false);
    else if (!IsActiveView() && !minimized && !isHidden())
        ActivateView(true);
}

bool OXViewWindow::IsActiveView() const
{
    return ActiveView() == this;
}

void OXViewWindow::ActivateView(bool activated)
{
    // Repeated calls with the same value do nothing, so closeEvent and the destructor can both
    // deactivate the view.
    if (activated == IsActiveView())
        return;
    if (activated) {
        // The previous view has to step down first: its deactivation sets the active view to null
        // and clears the selection, which would undo this activation if it came afterwards.
        if (auto* previous = dynamic_cast<OXViewWindow*>(ActiveView()))
            previous->ActivateView(false);
        Views().SetActive(this);
        // Has an effect only once this view is registered as the active one.
        RefreshMenus();
        m_ribbon->SetActive(true);
        // A click that activates the view has chosen the focus itself. Qt's own first choice may be a hidden widget.
        const QWidget* chosen = widget()->focusWidget();
        if (QApplication::mouseButtons() == Qt::NoButton || !chosen || !chosen->isVisible())
            OnViewFocus();
    } else {
        m_ribbon->SetActive(false);
        m_menus.Restore();
        Views().SetActive(nullptr);
        Selection().Clear();
    }
    NotifyPanes();
}

void OXViewWindow::OnViewFocus()
{
    if (ActivePane())
        ActivePane()->setFocus();
}

void OXViewWindow::RefreshMenus()
{
    if (!IsActiveView())
        return;
    // Starts from the restored menus, so that items and texts of the last refresh do not pile up.
    // UpdateViewMenus comes last and can override what is set here, as a list mode does with its
    // own text for Find.
    m_menus.Restore();
    m_menus.SetViewItems(m_description.menu);
    m_menus.Check(ViewOpenCommand(GetViewType()));
    m_menus.SetText(Command::Find, text::FindDateItem);
    UpdateViewMenus(m_menus);
}

QString OXViewWindow::Caption() const
{
    return ViewTypeName(GetViewType());
}

void OXViewWindow::UpdateCaption()
{
    const QString caption = Caption();
    // The title is touched only when the caption itself changes. A title from the settings, set
    // after this call in LoadViewSettings, therefore survives every command that leaves Caption()
    // the same.
    if (std::exchange(m_ownCaption, caption) != caption)
        setWindowTitle(caption);
}

void OXViewWindow::closeEvent(QCloseEvent* event)
{
    // A derived view can refuse, as OXListView does when its edited text cannot be committed; the
    // window then stays open and active.
    if (!CanClose()) {
        event->ignore();
        return;
    }
    ActivateView(false);
    QMdiSubWindow::closeEvent(event);
}

void OXViewWindow::keyPressEvent(QKeyEvent* event)
{
    // The window grabs the keyboard while the user moves or sizes it from its menu.
    if (isMinimized() || keyboardGrabber() == this || !ForwardKeyToPane(*event))
        QMdiSubWindow::keyPressEvent(event);
}

// Commands

void OXViewWindow::RunViewCommand(Command command)
{
    // The command runs first because it may change the mode, on which menu checks and caption
    // depend.
    EvCommand(command);
    RefreshMenus();
    UpdateCaption();
}

// The last stop for commands: derived views handle their own and pass on the rest, and one unknown
// here is ignored.
void OXViewWindow::EvCommand(Command command)
{
    switch (command) {
    case Command::SelectAll:
        return SelectAll();
    case Command::Find:
        return FindDate();
    case Command::ShrinkEntries:
    case Command::GrowEntries:
        return BroadcastCommand(command);
    case Command::MonthBack:
    case Command::WeekBack:
    case Command::Today:
    case Command::WeekForward:
    case Command::MonthForward:
        return Navigate(command);
    default:
        break;
    }
}

void OXViewWindow::Navigate(Command command)
{
    ShowDate(NavigationTarget(ViewDate(), command));
}

void OXViewWindow::FindDate()
{
    if (!SearchDialogs::Provided())
        return;
    if (const std::optional<PackedDateTime> date = SearchDialogs::Require().AskFindDate(ViewDate(), this))
        ShowDate(*date);
}

void OXViewWindow::ShowDate(PackedDateTime date)
{
    OXViewPane* pane = ActivePane();
    // In descending order the latest entries lead, so the list starts at the end of the day to
    // show that whole day; ascending, it starts at the beginning. A pane sorted by anything else
    // keeps its place and is only redrawn.
    if (pane && IsSortedByDate(pane->Collector().Kind()))
        pane->ReloadAtItem(pane->IsDescending() ? OXKey::EndOfDay(date) : OXKey::StartOfDay(date));
    RedrawPanes();
}

bool OXViewWindow::OffersInMenu(Command command) const
{
    return std::ranges::count(m_description.menu, command) > 0;
}

bool OXViewWindow::IsGrouped(Grouping grouping) const
{
    // One grouped pane is enough for the view to count as grouped, while the setters below change
    // all panes.
    return std::ranges::count(Panes(), grouping, &OXViewPane::GetGrouping) > 0;
}

void OXViewWindow::SetGroupByCategory(bool grouped)
{
    for (OXViewPane* pane : Panes())
        pane->SetGroupByCategory(grouped);
}

void OXViewWindow::SetGroupByAssignee(bool grouped)
{
    for (OXViewPane* pane : Panes())
        pane->SetGroupByAssignee(grouped);
}

bool OXViewWindow::RunSearch(SearchKind kind)
{
    return EditSearchCriteria(m_query, kind, this) != SearchOutcome::Unchanged;
}

void OXViewWindow::ShowSearchResult()
{
    PositionPanes();
    ClearSelectedTime();
    emit Redrawn();
}

void OXViewWindow::UpdateRibbonSearch(bool searching)
{
    m_ribbon->SetRibbonSearchState(searching);
}

// Keeping up with changes

/// The collectors find out for themselves what changed, from the change log, when they are next read: told of it
/// or not, each list then takes in the changes made by any program, and knows whether they touched it.
void OXViewWindow::OnEntryChanged(const ChangedEntries& changes)
{
    // Marks add up until TakeChange runs: once a change of everything has come in, later and
    // smaller ones do not weaken it.
    m_stale = true;
    m_staleEverywhere = m_staleEverywhere || changes.everything;
}

// Consumes the marks, so a caller must act on the result; a second call returns false until
// another change arrives. TookOnlyEntries afterwards tells whether the change was confined to
// entries.
bool OXViewWindow::TakeChange()
{
    m_tookOnlyEntries = false;
    if (!std::exchange(m_stale, false))
        return false;
    // The exchange stands on the left so that the flag is cleared whatever ShowsOnlyItsLists
    // returns.
    if (std::exchange(m_staleEverywhere, false) || !ShowsOnlyItsLists())
        return true;
    m_tookOnlyEntries = true;
    // Each pane asks its list, which brings the list up to date: an entry of other dates, another type or another
    // search leaves it as it was, and the rows in sight need no second reading, nor the pane a repaint.
    const auto changed = [](const OXViewWindowSupport& window) {
        // Stops at the first changed pane, so those after it have not been asked yet.
        return std::ranges::any_of(window.Panes(), &OXViewPane::HasListChanged);
    };
    if (changed(*this))
        return true;
    // Zoom windows lie on the page.
    const QList<OXBrowseView*> zoomWindows = Page().findChildren<OXBrowseView*>(Qt::FindDirectChildrenOnly);
    return std::ranges::any_of(zoomWindows, [&](const OXBrowseView* zoom) { return changed(*zoom); });
}

void OXViewWindow::UpdateIfDirty(bool force)
{
    UpdateFor(TakeChange(), force);
}

// Takes the change as an argument because TakeChange has already used up the marks. With force,
// the panes are redrawn even if nothing changed.
void OXViewWindow::UpdateFor(bool changed, bool force)
{
    if (force)
        PositionPanes(); // New assignees or a new default search may call for other columns.
    if (changed || force)
        RedrawPanes();
}

void OXViewWindow::RedrawPanes()
{
    // The view's own panes come before the signal that makes the zoom windows redraw theirs.
    OXViewWindowSupport::RedrawPanes();
    emit Redrawn();
}

void OXViewWindow::MarkRedrawn()
{
    // For a caller that has already read the rows again: it drops the pending marks, so the next
    // UpdateIfDirty does not repeat the work, but still tells the zoom windows.
    m_stale = false;
    m_staleEverywhere = false;
    emit Redrawn();
}

void OXViewWindow::ReloadFonts()
{
    PositionPanes();
    RedrawPanes();
}

// Settings

Result OXViewWindow::LoadViewSettings(const QString& section)
{
    OXInitFile settings;
    // Without a stored section the view keeps the values of its description, and is filled and
    // captioned all the same.
    if (settings.SelectSection(section))
        ReadSection(settings);
    ShowSearchResult();
    UpdateCaption();
    RefreshMenus();
    if (const std::optional<QString> title = settings.ReadString(TitleKey))
        setWindowTitle(title->left(MaxTitleLength));
    // A missing file is no error, since a view without stored settings simply uses its defaults.
    return settings.Status() == Result::FileNotFound ? Result::Ok : settings.Status();
}

void OXViewWindow::ReadSection(OXInitFile& settings)
{
    // After the first showing m_opening is empty, so settings loaded later leave the window where
    // it is.
    if (m_opening)
        m_opening->Load(settings);
    if (LoadViewSearch(settings, m_query)) {
        m_query.ApplySearch();
        UpdateRibbonSearch(!m_query.Search().IsEmpty());
    }

    const std::optional<int> lines = settings.ReadShort(LinesPerEntryKey);
    // An empty optional compares less than any number, so the test against 0 also rejects a
    // missing value and makes the dereference below valid. A stored 4 is taken; a stored 12 is
    // ignored and the panes keep their present setting.
    const bool takeLines = m_description.linesPerEntry && lines >= 0 && lines <= MaxStoredLinesPerEntry;
    for (OXViewPane* pane : Panes()) {
        if (takeLines)
            pane->SetLinesPerEntry(*lines);
        pane->LoadPaneSettings(settings);
    }
    // Comes after the panes' own settings, so what a derived view sets on its panes, such as
    // OXListView's grouping, prevails.
    LoadOwnSettings(settings);
}

Result OXViewWindow::SaveViewSettings(const QString& section, bool withSearch)
{
    ViewPlacement placement{pos(), size()};
    if (isMinimized())
        placement.state = Qt::WindowMinimized;
    else if (isMaximized())
        placement.state = Qt::WindowMaximized;

    OXInitFile settings;
    settings.CreateSection(section);
    placement.Save(settings);
    settings.WriteShort(TypeKey, static_cast<int>(GetViewType()));
    // The stored search is discarded first and written only on request, so saving without it does
    // not keep an earlier one.
    DiscardViewSearch(settings);
    if (withSearch)
        SaveViewSearch(settings, m_query);
    // One pane can speak for all, because SetupWindow and ReadSection give every pane the same
    // number.
    if (m_description.linesPerEntry)
        settings.WriteShort(LinesPerEntryKey, Pane().LinesPerEntry());
    for (const OXViewPane* pane : Panes())
        pane->SavePaneSettings(settings);
    SaveOwnSettings(settings);
    return settings.Commit();
}
