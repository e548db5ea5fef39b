/*
 * Shows dated entries in one list that starts at today, with the focus entry deciding the view's
 * date. Navigate compares that date before and after the base class has moved, and steps further
 * back if it has not changed.
 */
#include "views/timeline/OXTimelineView.h"

#include "os/Clock.h"
#include "views/planner/PlannerView.h"
#include "views/timeline/OXTimelinePane.h"
#include "views/timeline/OXTimelineScrollBar.h"

OXTimelineView::OXTimelineView()
    : OXListView({.view = {.type = ViewType::Timeline,
                           .help = help::Timeline,
                           .displayButtons = DateDisplayItems({Command::Separator, Command::GrowShrinkText})},
                  .modes = {{.kind = CollectorKind::Dated}}})
{
    SetupWindow();
}

OXViewPane* OXTimelineView::CreatePane(int paneId, QWidget* parent)
{
    return new OXTimelinePane(*this, paneId, parent);
}

OXScrollBar* OXTimelineView::CreateScrollBar(OXViewPane& pane)
{
    return new OXTimelineScrollBar(pane);
}

PackedDateTime OXTimelineView::ViewDate() const
{
    // There may be no pane yet, no focus, or a focus without a date; today stands in for each.
    const OXEntryLoc* focus = Panes().empty() ? nullptr : Pane().FocusItem();
    const bool dated = focus && focus->key && focus->key->date.HasDate();
    return (dated ? focus->key->date : DateToday()).WithMinute(NoTime);
}

void OXTimelineView::SetKeyToStart(int, OXKey& key) const
{
    key = OXKey::StartOfDay(DateToday());
}

bool OXTimelineView::StaysAtStart() const
{
    // The cast holds because CreatePane makes no other kind of pane.
    return static_cast<const OXTimelinePane&>(Pane()).StandsAtToday();
}

void OXTimelineView::Navigate(Command command)
{
    const PackedDateTime from = ViewDate();
    OXListView::Navigate(command);

    // A step back into a gap ends where it began, however often it is tried; so it goes on to the day before the gap.
    const bool back = command == Command::WeekBack || command == Command::MonthBack;
    // With entries on the 5th and the 20th, a week back from the 20th ends on the 20th again; the
    // search backward from its start then finds the 5th.
    if (back && IsSameDay(ViewDate(), from)) {
        if (const std::optional<OXKey> earlier = Pane().NextBackward(OXKey::StartOfDay(from)))
            ShowDate(earlier->date);
    }
}
