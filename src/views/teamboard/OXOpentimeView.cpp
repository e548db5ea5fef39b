/*
 * Holds the state that the two grids share, namely first day, top hour, selection and schedule,
 * and passes changes on to both. A change of the days runs through SetGridStart to RedrawPanes,
 * which gathers the busy time before the panes draw from it; a change of the hour or the selection
 * just refreshes them. Drags in the grids come back as a selection, which becomes a new schedule
 * entry or opens the zoom window. Entries dropped on a grid or on the zoom window meet in
 * DropInColumn.
 */
#include "views/teamboard/OXOpentimeView.h"

#include "controls/calendar/OXCalendarPane.h"
#include "engine/OXDatabase.h"
#include "engine/format/Formatting.h"
#include "engine/settings/OXInitFile.h"
#include "shell/Permissions.h"
#include "shell/Services.h"
#include "shell/Shell.h"
#include "ui/KVPreferences.h"
#include "viewkit/page/CaptionBar.h"
#include "views/planner/PlannerEntries.h"
#include "views/teamboard/HourScrollBar.h"
#include "views/teamboard/OXAddSchedFromOpenTime.h"
#include "views/teamboard/OXAutoFindDlg.h"
#include "views/teamboard/OXOTDayPane.h"
#include "views/teamboard/OXOTWeekPane.h"
#include "views/teamboard/OXOpentimeBrowseView.h"

#include <QAbstractButton>

namespace {

constexpr HelpContext TeamBoardHelp{623};
constexpr char ZoomModeKey[] = "ZoomMode";
constexpr int PlacedEntryMinutes = 30;

// Two panes, a week and a day grid, bound in the centre until LayoutPanes sets the binding for the
// zoom mode.
ViewDescription Describe()
{
    using enum Command;
    return {.type = ViewType::TeamBoard,
            .help = TeamBoardHelp,
            .binding = BoundPage::Binding::Centre,
            .paneCount = 2,
            .linesPerEntry = std::nullopt,
            .menu = {ToggleCalendarPane},
            .displayButtons = {MonthBack, WeekBack, Today, WeekForward, MonthForward, Separator, FreeTime,
                               SearchByAssignee},
            .searchButtons = {SearchByAssignee, SearchByCategory, SearchByWord, ClearSearch, Separator, FindDateItem},
            .offeredSearches = Criterion::Words | Criterion::Assignees | Criterion::Categories};
}

// With one pane expanded, the binding moves to the side of the page: left for the week pane, right
// for the day pane.
BoundPage::Binding BindingOf(OXOpentimeView::ZoomMode mode)
{
    using enum OXOpentimeView::ZoomMode;
    if (mode == BothPanes)
        return BoundPage::Binding::Centre;
    return mode == WeekPane ? BoundPage::Binding::Left : BoundPage::Binding::Right;
}

} // namespace

// Dropping a schedule entry moves it to the new time; any other type is copied. The zoom window
// uses the same rule.
DropEffect TeamDropEffect(EntryType type)
{
    return type == EntryType::Schedule ? DropEffect::Move : DropEffect::Copy;
}

// The top hour is the one in which the business day starts, rounded down: a start at minute 510,
// half past eight, gives 8. The headings are created before the window is set up, since
// LayoutPanes places them along with the panes.
OXOpentimeView::OXOpentimeView()
    : PlannerView(Describe())
    , m_schedule(CurrentDatabase())
    , m_gridStart(ViewDate().StartOfDay())
    , m_topHour(Preferences().GetBusinessDayStart() / MinutesPerHour)
    , m_weekHeading(CreateHeading(ZoomMode::WeekPane))
    , m_dayHeading(CreateHeading(ZoomMode::DayPane))
{
    CalendarPane().hide();
    SetupWindow();
}

OXOpentimeView::~OXOpentimeView()
{
    // They read the schedule, which goes before the bases do.
    qDeleteAll(findChildren<OXBrowseView*>());
    DestroyPanes();
}

OXOTWeekPane& OXOpentimeView::WeekPane() const
{
    return static_cast<OXOTWeekPane&>(Pane(OXOTWeekPane::Id));
}

OXOTDayPane& OXOpentimeView::DayPane() const
{
    return static_cast<OXOTDayPane&>(Pane(OXOTDayPane::Id));
}

OXViewPane* OXOpentimeView::CreatePane(int paneId, QWidget* parent)
{
    // WeekPane and DayPane cast according to these ids, so the types made here must match them.
    if (paneId == OXOTWeekPane::Id)
        return new OXOTWeekPane(*this, parent);
    return new OXOTDayPane(*this, parent);
}

OXScrollBar* OXOpentimeView::CreateScrollBar(OXViewPane& pane)
{
    return new HourScrollBar(pane, *this);
}

// Layout

OXOpentimeView::Heading OXOpentimeView::CreateHeading(ZoomMode expanded)
{
    // The caption bar is a child of the page, which deletes it.
    auto* bar = new CaptionBar({}, &Page());
    bar->setObjectName(expanded == ZoomMode::WeekPane ? "weekCaption" : "dayCaption");
    bar->SetColour(GetBackgroundColor());
    bar->setFont(HeaderFont());
    const Heading heading{bar, bar->AddButton("page/expand-pane", "Expand this pane to fill window"),
                          bar->AddButton("page/restore-pane", "Restore this pane to normal size")};
    // The mode is captured by value because the connection outlives this call.
    connect(heading.expand, &QAbstractButton::clicked, this, [this, expanded] { SetZoomMode(expanded); });
    connect(heading.restore, &QAbstractButton::clicked, this, [this] { SetZoomMode(ZoomMode::BothPanes); });
    return heading;
}

void OXOpentimeView::SetZoomMode(ZoomMode mode)
{
    // PositionPanes comes after the mode is set, and the focus after that, when the pane that
    // takes it is visible.
    m_zoomMode = mode;
    PositionPanes();
    FocusPane(mode == ZoomMode::BothPanes ? ActivePane() : &ExpandedPane());
}

OXViewPane& OXOpentimeView::ExpandedPane() const
{
    // Meant for a mode with one pane expanded; with both in sight it gives the day pane.
    return Pane(m_zoomMode == ZoomMode::WeekPane ? OXOTWeekPane::Id : OXOTDayPane::Id);
}

void OXOpentimeView::LayoutPanes()
{
    Page().SetBinding(BindingOf(m_zoomMode));
    const bool both = m_zoomMode == ZoomMode::BothPanes;
    // Beside the week pane the day pane goes without hour labels and vertical bar, as the week
    // pane keeps its own. Alone it needs them. This comes before the placing, because the room for
    // the columns depends on it.
    DayPane().SetHoursShown(!both);
    PlacePane(WeekPane(), m_weekHeading, both ? Page().RightPage() : Page().PaneArea(),
              m_zoomMode != ZoomMode::DayPane);
    PlacePane(DayPane(), m_dayHeading, both ? Page().LeftPage() : Page().PaneArea(), m_zoomMode != ZoomMode::WeekPane);
    // The active pane may just have been hidden, and keys must not go to a pane out of sight.
    if (ActivePane() && ActivePane()->isHidden())
        SetActivePane(&ExpandedPane());

    // The day pane keeps its day, so the week pane must still reach that far.
    if (DayOffset() >= WeekPane().BoxCount())
        m_gridStart = ViewDate().StartOfDay();
    // The number of columns may have changed with the width, and the busy time is gathered for
    // just as many days as the week pane has boxes.
    RedrawPanes();
}

// A hidden pane is placed as well. One of the two buttons shows at a time: expand while both panes
// are in sight, restore while one fills the window.
void OXOpentimeView::PlacePane(OXViewPane& pane, const Heading& heading, const QRect& area, bool shown)
{
    const int captionHeight = heading.bar->sizeHint().height();
    heading.bar->setGeometry(area.left(), area.top(), area.width(), captionHeight);
    heading.bar->setVisible(shown);
    heading.expand->setVisible(m_zoomMode == ZoomMode::BothPanes);
    heading.restore->setVisible(m_zoomMode != ZoomMode::BothPanes);
    pane.setGeometry(area.adjusted(0, captionHeight, 0, 0));
    pane.setVisible(shown);
}

// Days, hours and attendees

void OXOpentimeView::SetGridStart(PackedDateTime date, int dayOffset)
{
    // The grid starts at midnight of the date, and the day pane follows the offset: start on the
    // 10th with offset 3 shows the 13th. Both are set before the redraw, which gathers from the
    // grid start and puts the viewed date in the title.
    m_gridStart = date.StartOfDay();
    FollowDate(date.AddDays(dayOffset));
    RedrawPanes();
}

void OXOpentimeView::SetTopHour(int hour)
{
    // Between 0 and 23, so at least one hour of the day stays in sight. Callers may pass sums that
    // go beyond. The busy time covers whole days, so nothing has to be gathered again.
    m_topHour = std::clamp(hour, 0, HoursPerDay - 1);
    for (OXViewPane* pane : Panes())
        pane->RefreshWindow();
}

void OXOpentimeView::ToggleAttendee(int attendee)
{
    m_schedule.ToggleAttendee(attendee);
    NotifyPanes();
}

void OXOpentimeView::RedrawPanes()
{
    // Has to come before the base redraws, as the panes read their bars from the schedule. The
    // boxes counted include one that is cut off, so its day has data too.
    m_schedule.GatherBusyTime(Query().Search(), m_gridStart, WeekPane().BoxCount());
    // When gathering fails, both captions say that the busy time is unknown, so that empty columns
    // are not taken for free time.
    const bool known = m_schedule.Status() == Result::Ok;
    m_weekHeading.bar->SetTitle(known ? "Used Time" : text::BusyTimeUnknown);
    m_dayHeading.bar->SetTitle(known ? FormatDate(ViewDate(), DateStyle::Long) : text::BusyTimeUnknown);

    const std::optional<OXWhoCatItem> zoomed = m_browseView ? m_browseView->Attendee() : std::nullopt;
    // A window on one person closes when that person has dropped out of the attendees; a window on
    // all of them stays and is redrawn with new people.
    if (zoomed && !zoomed->IsIn(m_schedule.AttendeeSet()))
        CloseBrowseView();
    PlannerView::RedrawPanes();
}

bool OXOpentimeView::RunSearch(SearchKind kind)
{
    if (!PlannerView::RunSearch(kind))
        return false;
    // The dialog then shows the members as chosen, so that single ones can be left out.
    if (std::optional<MemberCriterion>& attendees = Query().Search().assignees)
        attendees->selected = ExpandGroups(CurrentDatabase(), attendees->selected);
    return true;
}

void OXOpentimeView::ShowSearchResult()
{
    // A new search brings other attendees, so earlier exclusions are lifted before the result is
    // shown, and the day pane goes back to its first column.
    m_schedule.IncludeAll();
    PlannerView::ShowSearchResult();
    DayPane().ScrollColumnsTo(0);
}

// Adding entries

void OXOpentimeView::SelectTime(const std::optional<TeamSelection>& selection)
{
    // Kept here and not in a pane, so that both grids paint from the same selection.
    m_selection = selection;
    NotifyPanes();
}

void OXOpentimeView::AddFromSelection(const TeamSelection& selection)
{
    // A click without dragging selects an empty range and therefore adds nothing. The new entry
    // gets the selection together with the attendees that are included at the moment.
    if (EntryEditing::Provided() && MayChangeEntries() && !selection.slices.IsEmpty())
        EntryEditing::Require().NewEntry(EntryType::Schedule,
                                         OXAddSchedFromOpenTime{selection, m_schedule.IncludedSet()});
}

void OXOpentimeView::FindAvailableTime()
{
    // Empty when the dialog ends without a time; nothing is added then.
    const std::optional<TeamSelection> found = OXAutoFindDlg(*this).Run();
    if (found)
        AddFromSelection(*found);
}

// The zoom window

void OXOpentimeView::ShowBrowseView(const TeamColumn& column, int hour, QPoint screenPoint)
{
    // One zoom window at a time. The pointer is cleared when the window reports that it has
    // closed, whether the user or the board closed it, and the handler is connected before the
    // window opens.
    CloseBrowseView();
    m_browseView = new OXOpentimeBrowseView(*this, column, hour);
    connect(m_browseView, &OXBrowseView::Closed, this, [this] { m_browseView.clear(); });
    m_browseView->Open({Page().mapFromGlobal(screenPoint), m_browseView->sizeHint()});
}

OXOpentimeBrowseView* OXOpentimeView::BrowseView() const
{
    return m_browseView;
}

void OXOpentimeView::CloseBrowseView()
{
    if (m_browseView)
        m_browseView->close();
}

void OXOpentimeView::OnViewFocus()
{
    // An open zoom window takes the focus before the grids do.
    if (m_browseView)
        m_browseView->Pane().setFocus();
    else
        PlannerView::OnViewFocus();
}

// Dropping entries

std::optional<TeamSelection> OXOpentimeView::CellAtScreenPoint(QPoint point) const
{
    // Both panes of this view derive from OXOpentimePane, which the cast relies on.
    const auto* pane = static_cast<OXOpentimePane*>(PaneAtScreenPoint(point));
    return pane ? pane->CellAtPoint(pane->mapFromGlobal(point)) : std::nullopt;
}

DropEffect OXOpentimeView::CanDrop(const EntryDrag& drag)
{
    const EntryType type = drag.entry.type;
    // Phone calls and expenses are refused wherever they are held, and other types outside a cell
    // that stands for a time.
    if (type == EntryType::PhoneCall || type == EntryType::Expense || !CellAtScreenPoint(drag.screenPoint))
        return DropEffect::Refused;
    return TeamDropEffect(type);
}

Result OXOpentimeView::DropEntry(const EntryDrag& drag)
{
    const std::optional<TeamSelection> cell = CellAtScreenPoint(drag.screenPoint);
    // The entry starts where the cell does, on a quarter hour: slice 37 is a quarter past nine.
    return cell ? DropInColumn(drag.entry, cell->column, cell->slices.BeginMinute()) : Result::Cancelled;
}

// The column supplies the day and the people, the minute the time of day. The zoom window calls
// this directly with a minute from its own list.
Result OXOpentimeView::DropInColumn(const ShownEntry& entry, const TeamColumn& column, int minute)
{
    // With nobody to give it to, an item keeps the people that it has.
    return DropInTimeSlot(CurrentDatabase(), entry, column.day.WithMinute(minute), PlacedEntryMinutes,
                          m_schedule.PeopleOf(column));
}

// Commands and settings

void OXOpentimeView::EvCommand(Command command)
{
    if (command == Command::FreeTime)
        FindAvailableTime();
    else
        PlannerView::EvCommand(command);
}

void OXOpentimeView::UpdateViewMenus(ViewMenus& menus) const
{
    // The base goes first, so that the text set here replaces what it gave the command.
    PlannerView::UpdateViewMenus(menus);
    menus.SetText(Command::SearchByAssignee, "for &Attendees...");
    menus.Reveal(Command::FreeTime);
}

void OXOpentimeView::LoadOwnSettings(OXInitFile& settings)
{
    PlannerView::LoadOwnSettings(settings);
    // A missing setting is an empty optional, which compares as less than any number. It fails the
    // first test, so the value is not read, and the present mode stays, as it does for a number
    // out of range.
    const std::optional<int> mode = settings.ReadShort(ZoomModeKey);
    if (mode >= static_cast<int>(ZoomMode::WeekPane) && mode <= static_cast<int>(ZoomMode::BothPanes))
        m_zoomMode = static_cast<ZoomMode>(*mode);
}

void OXOpentimeView::SaveOwnSettings(OXInitFile& settings) const
{
    PlannerView::SaveOwnSettings(settings);
    // Stored as a number, so the values of ZoomMode have to stay as they are for saved settings to
    // keep their meaning.
    settings.WriteShort(ZoomModeKey, static_cast<int>(m_zoomMode));
}
