// The task list: unfinished tasks by date or by priority, or the finished ones.
#pragma once

#include "viewkit/OXListView.h"

namespace help {
inline constexpr HelpContext TaskList{617};
} // namespace help

class OXTaskView final : public OXListView {
public:
    OXTaskView();

    /// A task that is dropped here becomes finished or unfinished, like those listed.
    DropEffect CanDrop(const EntryDrag& drag) override;
    Result DropEntry(const EntryDrag& drag) override;
};
