/*
 * Describes the notebook's three orders to the list view and lets the user move notes by dragging.
 * While a drag goes on, CanDrop() judges each point and steers the pane's scrolling; DropEntry()
 * then asks the pane which note to follow and passes that to RepositionNote(). The pane's timer
 * runs on by itself, so each way out of a drag has to stop it.
 */
#include "views/notebook/OXNotesView.h"

#include "engine/OXDatabase.h"
#include "os/Messages.h"
#include "shell/EntryMessages.h"
#include "shell/Permissions.h"
#include "shell/Shell.h"
#include "views/notebook/OXNotesPane.h"

namespace {

using enum Command;

// Bits of the option word: the order.
constexpr std::uint32_t ByTitleOption = 0x80000;
constexpr std::uint32_t ByPositionOption = 0x400;
constexpr std::uint32_t ByFollowUpOption = 0x02;

/// A drag still scrolls the list this many pixels above and below the window.
constexpr int DragReach = 20;

// `storedSort` is set by hand and is not the place in this list: the order by title comes first
// but has 2.
std::vector<ListMode> Modes()
{
    return {
        {.command = SortNotesByTitle,
         .storedSort = 2,
         .kind = CollectorKind::NotesByTitle,
         .caption = "Notebook - by Title",
         .optionBits = ByTitleOption},
        {.command = SortNotesByPosition,
         .storedSort = 0,
         .kind = CollectorKind::NotesByPosition,
         .caption = "Notebook - by Position",
         .optionBits = ByPositionOption},
        {.command = SortNotesByDueDate,
         .storedSort = 1,
         .kind = CollectorKind::NotesByFollowUp,
         .caption = "Notebook - by Follow Up Date",
         .optionBits = ByFollowUpOption},
    };
}

ListDescription Description()
{
    // Menu and buttons are both built from this one object, so a new order or grouping is added
    // here for the two of them.
    const ListCommands commands{.modes = {SortNotesByTitle, SortNotesByPosition, SortNotesByDueDate},
                                .groupings = {GroupByAssignee, GroupByCategory}};
    return {
        .view = {.type = ViewType::Notebook,
                 .help = help::Notebook,
                 .colour = ViewColour::Yellow,
                 .menu = commands.MenuItems(),
                 .displayButtons = commands.DisplayItems(),
                 .searchButtons = DatedListSearchItems(),
                 .offeredSearches = BasicCriteria},
        .modes = Modes(),
        .entryType = EntryType::Note,
        .captions = {{FieldCode::Date, text::FollowUpColumn}},
        .switches = {TimeOnListSwitch()},
    };
}

} // namespace

OXNotesView::OXNotesView()
    : OXListView(Description())
{
    // Called from this constructor because virtual calls made here reach CreatePane() of this
    // class, and because m_pane has had its null initializer by now, which would otherwise wipe
    // out a pane set earlier.
    SetupWindow();
}

OXViewPane* OXNotesView::CreatePane(int paneId, QWidget* parent)
{
    m_pane = new OXNotesPane(*this, paneId, parent);
    return m_pane;
}

bool OXNotesView::RepositionNote(EntryId note, EntryId after)
{
    const Result result = CurrentDatabase().MoveNote(note, after);
    // Only these two results get the message about entries in use; the others are left to
    // Succeeded().
    if (result != Result::EntryInUse && result != Result::AccessDenied)
        return Succeeded(result, "The note cannot be moved.");
    ShowEntriesInUseMessage("Position", 1, "Modify");
    return false;
}

DropEffect OXNotesView::CanDrop(const EntryDrag& drag)
{
    // In a window 400 pixels high, y may run from -20 to 419. Without this margin, a drag past the
    // edge would be refused and could not scroll the list.
    const bool inReach = rect().adjusted(0, -DragReach, 0, DragReach).contains(mapFromGlobal(drag.screenPoint));
    if (drag.source != m_pane || !inReach || !MayChangeEntries()) {
        m_pane->StopScrolling();
        return DropEffect::Refused;
    }
    m_pane->ScrollToward(m_pane->mapFromGlobal(drag.screenPoint));
    return DropEffect::Reorder;
}

Result OXNotesView::DropEntry(const EntryDrag& drag)
{
    // Stopped first, so that the list stands still while the point is matched to a line, and also
    // if the drop is cancelled.
    m_pane->StopScrolling();
    const std::optional<EntryId> after = m_pane->NoteBeforeDrop(drag.entry.id, m_pane->mapFromGlobal(drag.screenPoint));
    return after && RepositionNote(drag.entry.id, *after) ? Result::Ok : Result::Cancelled;
}

void OXNotesView::DragLeft()
{
    m_pane->StopScrolling();
}
