/*
 * Assembles the command lists that list views place in their menus and ribbon groups. DisplayItems
 * ends in ListDisplayItems and DatedListSearchItems begins with ListSearchItems, so a button added
 * to the inner function also appears in what the outer one returns.
 */
#include "viewkit/ListDescription.h"

using enum Command;

RibbonItems ListDisplayItems(RibbonItems ownItems)
{
    ownItems.insert(ownItems.end(), {Separator, ShrinkEntries, GrowEntries, Separator, GrowShrinkText});
    return ownItems;
}

std::vector<Command> ListCommands::MenuItems() const
{
    std::vector<Command> items = groupings;
    items.push_back(Separator);
    items.insert(items.end(), modes.begin(), modes.end());
    return items;
}

// The modes come first here, while MenuItems puts the groupings first.
RibbonItems ListCommands::DisplayItems() const
{
    RibbonItems items(modes.begin(), modes.end());
    items.push_back(Separator);
    items.insert(items.end(), groupings.begin(), groupings.end());
    return ListDisplayItems(items);
}

RibbonItems ListSearchItems(Command ownSearch)
{
    RibbonItems items{SearchByAssignee, SearchByCategory, SearchByWord};
    if (ownSearch != None)
        items.push_back(ownSearch);
    items.push_back(ClearSearch);
    return items;
}

RibbonItems DatedListSearchItems(Command ownSearch)
{
    RibbonItems items = ListSearchItems(ownSearch);
    items.insert(items.end(), {Separator, FindDateItem});
    return items;
}

ListSwitch TimeOnListSwitch()
{
    // The switch starts on, because its on member keeps the default, so the menu offers hideText
    // first.
    return {.command = ToggleTimeOnList,
            .settingsKey = "ShowTimeOnList",
            .showText = "Show Time on &List",
            .hideText = "Hide Time on &List",
            .columns = {FieldCode::OnList},
            .optionBit = TimeOnListOption};
}
