#include "views/monthly/OXMonthlyBrowseView.h"

#include "engine/query/KVViewQuery.h"
#include "viewkit/OXViewWindow.h"
#include "views/planner/PlannerEntries.h"

#include <QApplication>

OXMonthlyBrowseView::OXMonthlyBrowseView(OXViewWindow& owner, PackedDateTime day)
    : OXBrowseView(owner, day)
{
    // The planner's panes, tabs and buttons keep their clicks to themselves.
    qApp->installEventFilter(this);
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

bool OXMonthlyBrowseView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && isVisible()) {
        const auto* clicked = qobject_cast<QWidget*>(watched);
        if (Owner().isAncestorOf(clicked) && !isAncestorOf(clicked))
            close();
    }
    return false;
}
