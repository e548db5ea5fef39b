/*
 * Treats the window as one day: a new or dropped entry goes to the day shown, whatever pane or
 * minutes are given, and a drop needs only a pane under the pointer and a suitable entry type.
 */
#include "views/monthly/OXMonthlyBrowseView.h"

#include "engine/query/KVViewQuery.h"
#include "viewkit/OXViewWindow.h"
#include "views/planner/PlannerEntries.h"

OXMonthlyBrowseView::OXMonthlyBrowseView(OXViewWindow& owner, PackedDateTime day)
    : OXBrowseView(owner, day)
{
}

void OXMonthlyBrowseView::AddEntry(int, std::optional<int>, std::optional<int>)
{
    AddEntryOnDay(Query(), ViewDate());
}

DropEffect OXMonthlyBrowseView::CanDrop(const EntryDrag& drag)
{
    return PaneAtScreenPoint(drag.screenPoint) ? DayDropEffect(drag.entry.type) : DropEffect::Refused;
}

Result OXMonthlyBrowseView::DropEntry(const EntryDrag& drag)
{
    return DropOnDay(Query().Database(), drag.entry, ViewDate());
}
