#include "viewkit/ListDescription.h"

using enum Command;

RibbonItems ListDisplayItems(RibbonItems ownItems)
{
    ownItems.insert(ownItems.end(), {Separator, ShrinkEntries, GrowEntries, Separator, GrowShrinkText});
    return ownItems;
}

ListSwitch TimeOnListSwitch()
{
    return {ToggleTimeOnList, "ShowTimeOnList", "Show Time on &List", "Hide Time on &List"};
}
