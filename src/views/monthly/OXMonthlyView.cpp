/*
 * Keeps a month grid and the view's date in step, and passes both on to the pane, the tabs, the
 * scroll bar and the caption. A move that changes the grid builds or scrolls a MonthGrid and hands
 * it to ShowGrid(), which stores it, takes the date and has the pane read the days. A day that is
 * already in the grid needs TakeDate() alone, without reading again. New and dropped entries go to
 * a day, never to a time, and the zoom window opens over the box of the view's date.
 */
#include "views/monthly/OXMonthlyView.h"

#include "controls/tabs/OXViewTabsControl.h"
#include "engine/settings/OXInitFile.h"
#include "os/Clock.h"
#include "ui/KVPreferences.h"
#include "views/monthly/OXMonthlyBrowseView.h"
#include "views/monthly/OXMonthlyPane.h"
#include "views/monthly/OXMonthlyScrollBar.h"
#include "views/planner/PlannerEntries.h"

namespace {

constexpr char CalendarDaysKey[] = "CalendarDays";
constexpr int ZoomWidthInBoxes = 2;
constexpr int ZoomHeight = 200;

/// The planners share their date steps. Here the small ones go by months, and the large ones by years.
struct MonthStep {
    Command command;
    int months;
    const char* help;
};

constexpr MonthStep YearBack{Command::MonthBack, -MonthsPerYear, "Move backward by one year"};
constexpr MonthStep MonthBack{Command::WeekBack, -1, "Move backward by one month"};
constexpr MonthStep MonthForward{Command::WeekForward, 1, "Move forward by one month"};
constexpr MonthStep YearForward{Command::MonthForward, MonthsPerYear, "Move forward by one year"};

// Gives the button its own help text, since a command such as WeekBack moves by a month here.
OXRibbonItem ButtonFor(const MonthStep& step)
{
    return {step.command, step.help};
}

ViewDescription Description()
{
    return {.type = ViewType::MonthlyPlanner,
            .help = help::MonthlyPlanner,
            .binding = BoundPage::Binding::Top,
            .linesPerEntry = std::nullopt,
            .menu = {Command::MonthSevenColumns, Command::MonthFiveColumns},
            .displayButtons = {ButtonFor(YearBack), ButtonFor(MonthBack), Command::Today, ButtonFor(MonthForward),
                               ButtonFor(YearForward), Command::Separator, Command::MonthFiveColumns,
                               Command::MonthSevenColumns},
            .searchButtons = PlannerSearchItems()};
}

// The preferences are read at each call, while a grid keeps the week it was built with.
// RedrawPanes() relies on that difference to notice a change.
MonthGrid::Week UsersWeek(int columns)
{
    return {columns, Preferences().GetFirstDayOfWeek(), Preferences().GetFirstWorkDay()};
}

} // namespace

OXMonthlyView::OXMonthlyView()
    : OXViewWindow(Description())
    , m_monthGrid(UsersWeek(DaysPerWeek), ViewDate())
    , m_monthTabs(new OXViewTabsControl(TabEdge::Bottom))
{
    CreateMonthTabs();
    SetupWindow();
}

void OXMonthlyView::CreateMonthTabs()
{
    QList<ViewTab> tabs;
    for (int month = 1; month <= MonthsPerYear; ++month)
        tabs.push_back({ShortMonthName(month), GetBackgroundColor()});
    m_monthTabs->setObjectName("monthTabs");
    m_monthTabs->SetTabs(tabs);
    AddBesidePage(m_monthTabs, Qt::BottomEdge);

    connect(m_monthTabs, &TabStrip::TabChosen, this, [this](int index, ChosenBy chosenBy) {
        // Tabs count from 0 and months from 1. With a date in October, the tab for March has index
        // 2 and gives 2 + 1 - 10 = -7 months, so the year stays the same.
        ShowDate(ViewDate().AddMonths(index + 1 - ViewDate().Month()));
        // A tab chosen in another way leaves the keyboard focus where it is.
        if (chosenBy == ChosenBy::Mouse)
            OnViewFocus();
    });
}

OXMonthlyPane& OXMonthlyView::MonthPane() const
{
    // The cast holds because CreatePane() makes no other kind of pane. The pane must exist before
    // this is called.
    return static_cast<OXMonthlyPane&>(Pane());
}

OXViewPane* OXMonthlyView::CreatePane(int paneId, QWidget* parent)
{
    return new OXMonthlyPane(*this, paneId, parent);
}

OXScrollBar* OXMonthlyView::CreateScrollBar(OXViewPane& pane)
{
    return new OXMonthlyScrollBar(pane);
}

void OXMonthlyView::SetUpColumns(OXViewPane& pane)
{
    pane.AddPaneColumn({.key = FieldCode::FirstLine});
}

QFont OXMonthlyView::ListFont() const
{
    return Preferences().GetMonthlyFont();
}

// Moving through time

void OXMonthlyView::ShowDate(PackedDateTime date)
{
    // Takes over the number of columns but reads the week's first days afresh, so a change in the
    // preferences takes effect here.
    const MonthGrid grid(UsersWeek(m_monthGrid.Columns()), date);
    ShowGrid(grid, grid.ToWorkDayOfMonth(date));
}

void OXMonthlyView::SetCurrentDay(PackedDateTime day)
{
    if (m_monthGrid.CellOfDate(day)) {
        TakeDate(day);
        return;
    }
    // A copy is scrolled until it has the day, so the pane reads its days once, however many weeks
    // are passed. The day must have a column in the grid, or the loop would find no end.
    MonthGrid grid = m_monthGrid;
    while (!grid.CellOfDate(day))
        grid.ScrollWeeks(day < m_monthGrid.FirstDay() ? -1 : 1);
    ShowGrid(grid, day);
}

void OXMonthlyView::ScrollWeeks(int weeks)
{
    // The date moves by as many weeks as the grid and so stays in it. If DateAdd() gives no date,
    // neither of them moves.
    const std::optional<PackedDateTime> day = DateAdd(ViewDate(), weeks, DateUnit::Week);
    if (!day)
        return;
    MonthGrid grid = m_monthGrid;
    grid.ScrollWeeks(weeks);
    ShowGrid(grid, *day);
}

// The order matters: the pane reads the days of the stored grid and focuses the view's date, so
// both must be in place before it is called.
void OXMonthlyView::ShowGrid(const MonthGrid& grid, PackedDateTime day)
{
    m_monthGrid = grid;
    TakeDate(day);
    MonthPane().ShowGrid();
}

void OXMonthlyView::TakeDate(PackedDateTime day)
{
    // The view's date carries no time of day. It is set before the rest, because the caption is
    // made from it.
    SetViewDate(day.WithMinute(NoTime));
    UpdateCaption();
    m_monthTabs->SelectTab(day.Month() - 1);
    MonthPane().VerticalScrollBar().SyncWithPane();
    MonthPane().update();
}

void OXMonthlyView::Navigate(Command command)
{
    if (command == Command::Today)
        ShowDate(DateToday());
    for (const MonthStep& step : {YearBack, MonthBack, MonthForward, YearForward}) {
        if (step.command == command)
            ShowDate(ViewDate().AddMonths(step.months));
    }
}

void OXMonthlyView::SetDaysPerWeek(int columns)
{
    // The new grid is stored first because ShowDate() takes the number of columns from
    // m_monthGrid.
    m_monthGrid = MonthGrid(UsersWeek(columns), ViewDate());
    ShowDate(ViewDate());
}

// The comparison covers the first work day as well. If nothing has changed, a grid that was
// scrolled by weeks stays where it is, whereas ShowDate() would return it to the whole month.
void OXMonthlyView::RedrawPanes()
{
    // The user may have chosen another first day of the week.
    if (m_monthGrid.GetWeek() != UsersWeek(m_monthGrid.Columns()))
        ShowDate(ViewDate());
    OXViewWindow::RedrawPanes();
}

// Shows the same grid and date again, which reads the days anew and puts the focus back on the
// view's date.
void OXMonthlyView::ClearSelectedTime()
{
    ShowGrid(m_monthGrid, ViewDate());
}

// Commands and settings

void OXMonthlyView::EvCommand(Command command)
{
    if (command == Command::MonthFiveColumns)
        SetDaysPerWeek(MonthGrid::WorkDaysPerWeek);
    else if (command == Command::MonthSevenColumns)
        SetDaysPerWeek(DaysPerWeek);
    else
        OXViewWindow::EvCommand(command);
}

QString OXMonthlyView::Caption() const
{
    const PackedDateTime date = ViewDate();
    return QString("%1 - %2 %3").arg(OXViewWindow::Caption(), ShortMonthName(date.Month())).arg(date.Year());
}

void OXMonthlyView::UpdateViewMenus(ViewMenus& menus) const
{
    menus.Check(m_monthGrid.Columns() == DaysPerWeek ? Command::MonthSevenColumns : Command::MonthFiveColumns);
}

void OXMonthlyView::LoadOwnSettings(OXInitFile& settings)
{
    const std::optional<int> columns = settings.ReadShort(CalendarDaysKey);
    // A missing setting, or a number other than five or seven, leaves the grid with the columns it
    // has.
    if (columns == DaysPerWeek || columns == MonthGrid::WorkDaysPerWeek)
        SetDaysPerWeek(*columns);
}

void OXMonthlyView::SaveOwnSettings(OXInitFile& settings) const
{
    settings.WriteShort(CalendarDaysKey, m_monthGrid.Columns());
}

// The zoom window

void OXMonthlyView::ShowBrowseWindow()
{
    if (m_browseWindow)
        m_browseWindow->close();
    const OXMonthlyPane& pane = MonthPane();
    // The view's date is always in the grid, so it has a cell, and the pane has a row for each
    // cell.
    const QRect box = pane.Rows().at(*m_monthGrid.CellOfDate(ViewDate())).rect;
    // With a box 120 pixels wide and a scroll bar of 16, the window is 2 * 120 + 16 = 256 wide.
    const QSize size(ZoomWidthInBoxes * box.width() + pane.VerticalScrollBar().width(), ZoomHeight);
    m_browseWindow = new OXMonthlyBrowseView(*this, ViewDate());
    m_browseWindow->Open({pane.mapToParent(box.topLeft()), size});
}

void OXMonthlyView::OnViewFocus()
{
    // While the zoom window is open, it gets the focus in place of the grid. The QPointer turns
    // null when that window is deleted, so the test also holds afterwards.
    if (m_browseWindow && m_browseWindow->isVisible())
        m_browseWindow->Pane().setFocus();
    else
        OXViewWindow::OnViewFocus();
}

// New and dropped entries

void OXMonthlyView::AddEntry(int, std::optional<int>, std::optional<int>)
{
    // The pane and the times are ignored, because a day box has no hours.
    AddEntryOnDay(Query(), ViewDate());
}

std::optional<PackedDateTime> OXMonthlyView::DayAtScreenPoint(QPoint point) const
{
    const std::optional<int> cell = MonthPane().DayCellAt(MonthPane().mapFromGlobal(point));
    return cell ? std::optional(m_monthGrid.DateOfCell(*cell)) : std::nullopt;
}

DropEffect OXMonthlyView::CanDrop(const EntryDrag& drag)
{
    return DayAtScreenPoint(drag.screenPoint) ? DayDropEffect(drag.entry.type) : DropEffect::Refused;
}

Result OXMonthlyView::DropEntry(const EntryDrag& drag)
{
    // The point is looked up again at the drop, and one outside the boxes cancels it.
    const std::optional<PackedDateTime> day = DayAtScreenPoint(drag.screenPoint);
    return day ? DropOnDay(Query().Database(), drag.entry, *day) : Result::Cancelled;
}
