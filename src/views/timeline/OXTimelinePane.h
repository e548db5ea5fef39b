// The timeline's list, which has a beginning in its middle: today.
#pragma once

#include "viewkit/panes/OXViewPane.h"

class OXTimelinePane final : public OXViewPane {
public:
    using OXViewPane::OXViewPane;

    /// Whether, when it was last filled, it began with the first row from today on.
    bool StandsAtToday() const { return m_standsAtToday; }

private:
    void LoadItems(std::vector<OXCellLoc>& rows, OXOutputEntry& output) override;
    bool SelectsRanges() const override { return false; }

    bool m_standsAtToday = true;
};
