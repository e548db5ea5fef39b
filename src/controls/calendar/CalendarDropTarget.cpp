/*
 * Moves dragged entries to the day under the pointer in one of the registered months. CanDrop and
 * DropEntry both find the day through DropDay, so a drop lands on the day that was outlined.
 * MoveEntryToDay then reads, changes and writes the entry.
 */
#include "controls/calendar/CalendarDropTarget.h"

#include "controls/calendar/OXCalControl.h"
#include "engine/OXEntry.h"
#include "os/Clock.h"
#include "shell/Shell.h"

namespace {

std::optional<PackedDateTime> DropDay(const OXCalControl& month, const EntryDrag& drag)
{
    // A hidden month must be left out, as the point could still fall within its rectangle.
    if (drag.entry.type == EntryType::Message || !month.isVisible())
        return std::nullopt;
    return month.DateAtPoint(month.mapFromGlobal(drag.screenPoint));
}

} // namespace

Result MoveEntryToDay(OXDatabase& database, const ShownEntry& shown, PackedDateTime day)
{
    OXEntry entry(database);
    KV_TRY(entry.ReadById(shown.id, ReadMode::ForChange));
    // The days of a multi-day event move together.
    if (shown.generatedOccurrence && !entry.IsMultiDay())
        entry.MakeOccurrenceCopy(shown.date);

    EntryRecord& record = entry.Record();
    // Today does not count as past. A task finished on the 5th and dropped on the 3rd, when today
    // is the 6th, stays finished, now on the 3rd at the same time.
    if (record.finished && DateCompare(day, DateToday()) < 0) {
        record.finishedOn = day.WithMinute(record.finishedOn.Minute());
    } else {
        record.finished = false;
        record.finishedOn = {};
        record.MoveToDay(day);
    }
    return entry.Write();
}

DropEffect CalendarDropTarget::CanDrop(const EntryDrag& drag)
{
    bool overDay = false;
    for (OXCalControl* month : m_months) {
        const std::optional<PackedDateTime> day = DropDay(*month, drag);
        // Set for each month, also with no day, so that the outline goes from a month the pointer
        // has left.
        month->SetDropDay(day);
        overDay = overDay || day.has_value();
    }
    return overDay ? DropEffect::Move : DropEffect::Refused;
}

Result CalendarDropTarget::DropEntry(const EntryDrag& drag)
{
    DragLeft();
    for (const OXCalControl* month : m_months) {
        if (const std::optional<PackedDateTime> day = DropDay(*month, drag))
            return MoveEntryToDay(CurrentDatabase(), drag.entry, *day);
    }
    return Result::Cancelled;
}

void CalendarDropTarget::DragLeft()
{
    for (OXCalControl* month : m_months)
        month->SetDropDay(std::nullopt);
}
