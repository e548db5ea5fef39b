/*
 * Builds a view's ribbon from two item lists, passes the view's state on to its buttons, and
 * supplies the item lists for searching.
 */
#include "viewkit/ribbon/OXViewRibbon.h"

#include "viewkit/ribbon/OXRibbonGroup.h"
#include "viewkit/ribbon/RibbonButton.h"

using enum Command;

OXViewRibbon::OXViewRibbon(const RibbonItems& display, const RibbonItems& search, QWidget* parent)
    : OXRibbon(parent)
{
    CreateGroups({"Display", display}, {"Search", search});
}

void OXViewRibbon::SetRibbonSearchState(bool searching)
{
    RightGroup().SetHighlighted(searching);
}

void OXViewRibbon::SetActive(bool active)
{
    for (RibbonButton* button : Buttons())
        button->SetFollowsCommand(active);
}

RibbonItems CommonSearchItems()
{
    return {SearchByAssignee,  SearchByCategory, SearchByWord, SearchByPriority,
            SearchByEntryType, ClearSearch,      Separator,    Find};
}

RibbonItems PlannerSearchItems()
{
    RibbonItems items = CommonSearchItems();
    // Find is the last of the common items, so back() replaces just that one; an item added after
    // it there would be replaced instead.
    items.back() = FindDateItem;
    items.push_back(TimeScan);
    return items;
}
