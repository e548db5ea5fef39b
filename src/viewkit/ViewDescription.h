// What a kind of view declares about itself, so that its code need only say what it does differently.
#pragma once

#include "engine/query/SearchCriteria.h"
#include "shell/ViewType.h"
#include "ui/Help.h"
#include "viewkit/page/BoundPage.h"
#include "viewkit/ribbon/OXViewRibbon.h"

/// The colours of headers and captions, by which the user tells the views apart.
namespace ViewColour {
/// The planners, the task list and the expenses.
inline constexpr QColor Green{192, 223, 192};
/// The address book and the phone log.
inline constexpr QColor Blue{164, 200, 240};
/// The notebook.
inline constexpr QColor Yellow{255, 255, 127};
/// The global list.
inline constexpr QColor Tan{240, 202, 166};
/// The messages.
inline constexpr QColor Pink{225, 159, 191};
} // namespace ViewColour

struct ViewDescription {
    ViewType type = ViewType::None;
    HelpContext help = help::None;
    QColor colour = ViewColour::Green;
    BoundPage::Binding binding = BoundPage::Binding::Left;
    int paneCount = 1;
    /// At first; the user's choice is kept with the settings. Nothing for a view without such a choice.
    std::optional<int> linesPerEntry = 3;
    /// Its items in the View menu, without Save Settings. It can be grouped in the ways that this offers.
    std::vector<Command> menu = {};
    RibbonItems displayButtons = {};
    RibbonItems searchButtons = CommonSearchItems();
    Criteria offeredSearches = AllCriteria;
};
