// What a kind of view declares about itself, so that its code need only say what it does differently.
#pragma once

#include "engine/query/SearchCriteria.h"
#include "shell/ViewType.h"
#include "ui/Help.h"
#include "viewkit/page/BoundPage.h"
#include "viewkit/ribbon/OXViewRibbon.h"

/// The colours of headers and captions, by which the user tells the views apart.
namespace ViewColour {
inline constexpr QColor Green{0xcd, 0xe5, 0xcd};
inline constexpr QColor Blue{0xc0, 0xd9, 0xf4};
inline constexpr QColor Yellow{0xfb, 0xf0, 0xa8};
inline constexpr QColor Tan{0xf4, 0xd7, 0xba};
inline constexpr QColor Pink{0xee, 0xc6, 0xd9};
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
