// The timeline's scroll bar: its positions are the days of the year ahead, counted from today.
#pragma once

#include "viewkit/panes/OXScrollBar.h"

class OXTimelineScrollBar final : public OXScrollBar {
public:
    using OXScrollBar::OXScrollBar;

    int KeyToPosition(const OXKey& key) const override;
    std::optional<OXKey> PositionToKey(int position) const override;
    bool CountsRows() const override { return false; }

private:
    void SetDateRange() override;
};
