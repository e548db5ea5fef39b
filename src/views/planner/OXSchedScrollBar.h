// The scroll bar of a schedule pane: its positions are the slices of the day, and its tip tells the time.
#pragma once

#include "viewkit/panes/OXScrollBar.h"

class OXSchedPane;

/// Its pane must be an OXSchedPane. While that has no slices, it counts rows as any other bar does.
class OXSchedScrollBar final : public OXScrollBar {
public:
    using OXScrollBar::OXScrollBar;

    int KeyToPosition(const OXKey& key) const override;
    std::optional<OXKey> PositionToKey(int position) const override;

private:
    const OXSchedPane& Schedule() const;

    void SetDateRange() override;
    QString DateTipText(int position) const override;
};
