/*
 * Lays out seven panes, one for each day, on two facing pages and keeps the active pane and the
 * view's date in step. The link runs both ways: activating a pane moves the date through
 * SetActivePane, and a new date picks its pane through SelectPaneForDate. Both rest on the pane
 * number being the days since Monday, so DateOfPane and DayIndex must stay inverses.
 */
#include "views/weekly/OXWeeklyView.h"

#include "engine/format/Formatting.h"
#include "viewkit/panes/OXScrollBar.h"
#include "viewkit/panes/OXViewPane.h"
#include "views/planner/PlannerEntries.h"

OXWeeklyView::OXWeeklyView()
    : FacingPagesView({.type = ViewType::WeeklyPlanner,
                       .help = help::WeeklyPlanner,
                       .paneCount = DaysPerWeek,
                       .displayButtons = DateDisplayItems()})
{
    SetupPages(DaysPerWeek, {DaysPerWeek, "Move backward by one week", "Move forward by one week"});
    for (const OXViewPane* pane : Panes())
        pane->VerticalScrollBar().SetTipEnabled(false);
    SelectPaneForDate();
}

FacingPagesView::PanePlace OXWeeklyView::PlaceOfPane(int paneId) const
{
    constexpr double Third = 1.0 / 3;
    constexpr double Sixth = 1.0 / 6;
    // Indexed by pane number, 0 to 6. The weekend shares the last third of the right page, so
    // Saturday runs from 2/3 to 5/6 and Sunday from 5/6 to 1.
    constexpr PanePlace Places[DaysPerWeek] = {
        {Side::Left, 0, Third},              // Monday
        {Side::Left, Third, 2 * Third},      // Tuesday
        {Side::Left, 2 * Third, 1},          // Wednesday
        {Side::Right, 0, Third},             // Thursday
        {Side::Right, Third, 2 * Third},     // Friday
        {Side::Right, 2 * Third, 1 - Sixth}, // Saturday
        {Side::Right, 1 - Sixth, 1},         // Sunday
    };
    return Places[paneId];
}

QString OXWeeklyView::TitleOfPane(int paneId) const
{
    return FormatDate(DateOfPane(paneId), DateStyle::WeekdayNoYear);
}

void OXWeeklyView::SetUpColumns(OXViewPane& pane)
{
    AddRunningColumns(pane, {{.key = FieldCode::BeginTime}, {.key = FieldCode::EndTime}, {.key = FieldCode::Amount}});
}

void OXWeeklyView::MoveToDate()
{
    // The panes here stand for whole days, so a time selected earlier is dropped when the date
    // moves.
    ClearSelectedTime();
    SelectPaneForDate();
}

/// A calendar that has the keyboard keeps it.
void OXWeeklyView::SelectPaneForDate()
{
    // No active pane means that the calendar has the keyboard. This is noted first, before
    // enlarging another pane can change it.
    const bool inCalendar = ActivePane() == nullptr;
    if (EnlargedPane())
        EnlargePane(DayIndex());
    // For a Thursday, DayIndex is 3, the first pane on the right page.
    FocusPane(inCalendar ? nullptr : &Pane(DayIndex()));
}

void OXWeeklyView::SetActivePane(OXViewPane* pane)
{
    FacingPagesView::SetActivePane(pane);
    // Losing the active pane leaves the date as it is.
    if (pane)
        FollowDate(DateOfPane(pane->PaneId()));
}

void OXWeeklyView::AddEntry(int paneId, std::optional<int>, std::optional<int>)
{
    // The minutes are ignored, as a pane has a day but no times.
    AddEntryOnDay(Query(), DateOfPane(paneId));
}

DropEffect OXWeeklyView::CanDrop(const EntryDrag& drag)
{
    return PaneAtScreenPoint(drag.screenPoint) ? DayDropEffect(drag.entry.type) : DropEffect::Refused;
}

Result OXWeeklyView::DropEntry(const EntryDrag& drag)
{
    const OXViewPane* pane = PaneAtScreenPoint(drag.screenPoint);
    // The pane is looked up again from the drop point, and a drop outside the panes changes
    // nothing.
    return pane ? DropOnDay(Query().Database(), drag.entry, DateOfPane(pane->PaneId())) : Result::Cancelled;
}
