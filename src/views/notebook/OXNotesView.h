// The notebook: notes by title, by follow-up date, or in an order of the user's own.
#pragma once

#include "viewkit/OXListView.h"

class OXNotesPane;

namespace help {
inline constexpr HelpContext Notebook{621};
} // namespace help

class OXNotesView final : public OXListView {
public:
    OXNotesView();

    /// `after` is another note, OXDatabase::TopOfNotes or OXDatabase::BottomOfNotes. Tells the user of a failure.
    static bool RepositionNote(EntryId note, EntryId after);

    /// A note of this notebook takes the place of the line that it is dropped on.
    DropEffect CanDrop(const EntryDrag& drag) override;
    Result DropEntry(const EntryDrag& drag) override;
    void DragLeft() override;

protected:
    OXViewPane* CreatePane(int paneId, QWidget* parent) override;

private:
    OXNotesPane* m_pane = nullptr;
};
