// The monthly planner's zoom window, which lists all the entries of one day.
#pragma once

#include "viewkit/OXBrowseView.h"

class OXMonthlyBrowseView : public OXBrowseView {
    Q_OBJECT

public:
    OXMonthlyBrowseView(OXViewWindow& owner, PackedDateTime day);

    void AddEntry(int paneId, std::optional<int> beginMinute, std::optional<int> endMinute) override;
    DropEffect CanDrop(const EntryDrag& drag) override;
    Result DropEntry(const EntryDrag& drag) override;
};
