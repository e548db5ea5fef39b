/*
 * Turns a drop point into the note to follow, and scrolls the list by timer while a drag is held
 * above or below it.
 */
#include "views/notebook/OXNotesPane.h"

#include "engine/OXDatabase.h"
#include "engine/query/OXEntryCollector.h"
#include "viewkit/OXViewWindowSupport.h"

namespace {
constexpr std::chrono::milliseconds ScrollInterval{50};
} // namespace

OXNotesPane::OXNotesPane(OXViewWindowSupport& view, int paneId, QWidget* parent)
    : OXViewPane(view, paneId, parent)
    , m_view(view)
{
    m_scrollTimer.setInterval(ScrollInterval);
    connect(&m_scrollTimer, &QTimer::timeout, this, [this] { Scroll(m_scrollStep); });
}

std::optional<EntryId> OXNotesPane::NoteBeforeDrop(EntryId note, QPoint point) const
{
    const std::optional<ItemPlace> place = ItemAtPoint(point);
    const OXEntryLoc* target = place ? ItemAt(*place) : nullptr;
    if (!target || target->entry.id == note)
        return std::nullopt;
    if (!target->HasEntry())
        return OXDatabase::BottomOfNotes;
    if (place->item == 0)
        return HasRowsAbove() ? target->entry.id : OXDatabase::TopOfNotes;

    // A note moving up follows the line above the target; one moving down follows the target
    // itself. In A B C D, dropping D on B gives A, and dropping A on C gives C.
    const bool movesUp = target->key < Collector().KeyOfEntry(note);
    return movesUp ? ItemAt({place->row, place->item - 1})->entry.id : target->entry.id;
}

void OXNotesPane::ScrollToward(QPoint point)
{
    if (point.y() >= 0 && point.y() < height()) {
        StopScrolling();
        return;
    }
    // Updated even while the timer runs, so a drag that changes sides turns the scrolling at the
    // next tick.
    m_scrollStep = point.y() < 0 ? ScrollStep::LineUp : ScrollStep::LineDown;
    if (!m_scrollTimer.isActive()) {
        Scroll(m_scrollStep);
        m_scrollTimer.start();
    }
}
