// The monthly planner's scroll bar, whose positions are the months of this year and the five that follow.
#pragma once

#include "viewkit/panes/OXScrollBar.h"

class OXMonthlyScrollBar : public OXScrollBar {
public:
    using OXScrollBar::OXScrollBar;

    /// The first day of that position's month. Position 1 is January of this year.
    static PackedDateTime DateAtPosition(int position);
    /// Its positions are months, whatever the rows of the month's list.
    bool CountsRows() const override { return false; }

protected:
    void SetDateRange() override;
    int PanePosition() const override;
    bool IsScrollingAllowed() const override { return true; }
    QString DateTipText(int position) const override;
    /// Filling a whole month for each position passed would make the thumb lag.
    bool FollowsThumb() const override { return false; }
};
