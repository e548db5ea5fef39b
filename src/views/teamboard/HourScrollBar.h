// The vertical scroll bar of a TeamBoard grid, whose positions are the hours of the day.
#pragma once

#include "viewkit/panes/OXScrollBar.h"

class OXOpentimeView;

class HourScrollBar : public OXScrollBar {
public:
    HourScrollBar(OXViewPane& pane, const OXOpentimeView& view);

private:
    void SetDateRange() override;
    int PanePosition() const override;
    bool IsScrollingAllowed() const override { return true; }
    /// The grid lists no rows of its pane's list, so nothing is counted for it.
    bool CountsRows() const override { return false; }

    const OXOpentimeView& m_view;
};
