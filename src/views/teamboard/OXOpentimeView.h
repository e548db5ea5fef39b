// The TeamBoard: when the chosen people are busy, so that a meeting can be put where all of them are free.
#pragma once

#include "views/planner/PlannerView.h"
#include "views/teamboard/TeamSchedule.h"
#include "views/teamboard/TeamSelection.h"

#include <QPointer>

class CaptionBar;
class OXOTDayPane;
class OXOTWeekPane;
class OXOpentimeBrowseView;
class QAbstractButton;

/// The week pane shows the days from GridStart on, and the day pane one of those, which is the ViewDate.
/// The attendees are the view's search by assignee.
class OXOpentimeView : public PlannerView {
    Q_OBJECT

public:
    /// The values are stored.
    enum class ZoomMode { WeekPane = 0, DayPane = 1, BothPanes = 2 };

    OXOpentimeView();
    ~OXOpentimeView() override;

    OXOTWeekPane& WeekPane() const;
    OXOTDayPane& DayPane() const;
    const TeamSchedule& Schedule() const { return m_schedule; }
    /// The view's search, for a collector that names the attendees itself.
    KVViewQuery& EntryQuery() { return m_schedule.EntryQuery(); }
    void ToggleAttendee(int attendee);

    PackedDateTime GridStart() const { return m_gridStart; }
    /// The day pane's day, counted from GridStart.
    int DayOffset() const { return DaysBetween(m_gridStart, ViewDate()); }
    void SetGridStart(PackedDateTime date, int dayOffset = 0);
    int TopHour() const { return m_topHour; }
    void SetTopHour(int hour);
    void SetZoomMode(ZoomMode mode);

    const std::optional<TeamSelection>& SelectedTime() const { return m_selection; }
    void SelectTime(const std::optional<TeamSelection>& selection);
    /// Opens the dialog for a new schedule item, unless the selection has no length.
    void AddFromSelection(const TeamSelection& selection);
    void FindAvailableTime();

    /// Opens the zoom window on that hour of the column, at a point of the screen.
    void ShowBrowseView(const TeamColumn& column, int hour, QPoint screenPoint);
    /// Null while none is open.
    OXOpentimeBrowseView* BrowseView() const;

    /// Puts a dragged entry there, for the people that the column stands for.
    Result DropInColumn(const ShownEntry& entry, const TeamColumn& column, int minute);
    DropEffect CanDrop(const EntryDrag& drag) override;
    Result DropEntry(const EntryDrag& drag) override;

    void RedrawPanes() override;
    /// The busy time of the attendees is gathered apart from the panes' lists.
    bool ShowsOnlyItsLists() const override { return false; }
    void SelectAll() override {}
    bool RunSearch(SearchKind kind) override;
    void ShowSearchResult() override;

private:
    struct Heading {
        CaptionBar* bar = nullptr;
        QAbstractButton* expand = nullptr;
        QAbstractButton* restore = nullptr;
    };

    Heading CreateHeading(ZoomMode expanded);
    /// While only one is shown.
    OXViewPane& ExpandedPane() const;
    void PlacePane(OXViewPane& pane, const Heading& heading, const QRect& area, bool shown);
    void CloseBrowseView();
    std::optional<TeamSelection> CellAtScreenPoint(QPoint point) const;

    CollectorKind GetPaneSortKind(int /*paneId*/) const override { return CollectorKind::Schedule; }
    OXViewPane* CreatePane(int paneId, QWidget* parent) override;
    OXScrollBar* CreateScrollBar(OXViewPane& pane) override;
    void SetUpColumns(OXViewPane& /*pane*/) override {}
    void LayoutPanes() override;
    void MoveToDate() override { SetGridStart(ViewDate()); }

    void EvCommand(Command command) override;
    void UpdateViewMenus(ViewMenus& menus) const override;
    void OnViewFocus() override;
    void LoadOwnSettings(OXInitFile& settings) override;
    void SaveOwnSettings(OXInitFile& settings) const override;

    TeamSchedule m_schedule;
    PackedDateTime m_gridStart;
    int m_topHour;
    ZoomMode m_zoomMode = ZoomMode::BothPanes;
    std::optional<TeamSelection> m_selection;
    Heading m_weekHeading;
    Heading m_dayHeading;
    QPointer<OXOpentimeBrowseView> m_browseView;
};

/// A schedule item moves to where it is dropped; any other entry gives a new one.
DropEffect TeamDropEffect(EntryType type);

namespace text {
inline constexpr char BusyTimeUnknown[] = "The schedules cannot be read.";
} // namespace text
