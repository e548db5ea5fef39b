/*
 * Sets the generic list view up with one mode, which collects all entries by modification in
 * descending order, and one command that serves as both menu item and display button.
 */
#include "views/globallist/OXGlobalView.h"

namespace {

ListDescription Description()
{
    return {
        .view = {.type = ViewType::GlobalList,
                 .help = help::GlobalList,
                 .colour = ViewColour::Tan,
                 .menu = {Command::GroupByCategory},
                 .displayButtons = ListDisplayItems({Command::GroupByCategory})},
        .modes = {{.kind = CollectorKind::AllByModification, .descending = true}},
    };
}

} // namespace

OXGlobalView::OXGlobalView()
    : OXListView(Description())
{
    SetupWindow();
}
