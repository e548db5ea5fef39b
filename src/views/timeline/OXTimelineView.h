// The timeline: everything that has a date, in one list that opens at today.
#pragma once

#include "viewkit/OXListView.h"

namespace help {
inline constexpr HelpContext Timeline{628};
} // namespace help

class OXTimelineView final : public OXListView {
public:
    OXTimelineView();

    /// That of the focus entry; today when there is none.
    PackedDateTime ViewDate() const override;
    void SetKeyToStart(int paneId, OXKey& key) const override;
    OXScrollBar* CreateScrollBar(OXViewPane& pane) override;

private:
    OXViewPane* CreatePane(int paneId, QWidget* parent) override;
    void Navigate(Command command) override;
    bool StaysAtStart() const override;
};
