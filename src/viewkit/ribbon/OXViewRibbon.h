// The ribbon along the bottom of a view, with the groups "Display" and "Search".
#pragma once

#include "viewkit/ribbon/OXRibbon.h"

class OXViewRibbon : public OXRibbon {
    Q_OBJECT

public:
    OXViewRibbon(const RibbonItems& display, const RibbonItems& search, QWidget* parent);

    /// Marks the Search group while the view's search hides entries.
    void SetRibbonSearchState(bool searching);
    /// Only the active view's ribbon follows the state of the commands.
    void SetActive(bool active);
};

/// Find, for a view in which it can only mean a date.
inline constexpr OXRibbonItem FindDateItem{Command::Find, "Reposition to another date"};

/// The Search group of a list that holds entries of every type.
RibbonItems CommonSearchItems();
/// The Search group of the daily, weekly and monthly planners.
RibbonItems PlannerSearchItems();
