// Lets a window with month calendars take dragged entries, which move to the day that they are dropped on.
#pragma once

#include "shell/DropTarget.h"

#include <vector>

class OXCalControl;
class OXDatabase;

/// Moves an entry to a day, at the same time of day. An occurrence leaves its series. A finished task that goes to a
/// day in the past was finished then; on any other day it is to be done again.
Result MoveEntryToDay(OXDatabase& database, const ShownEntry& entry, PackedDateTime day);

class CalendarDropTarget : public DropTarget {
public:
    DropEffect CanDrop(const EntryDrag& drag) override;
    /// Result::Cancelled when no day takes the entry.
    Result DropEntry(const EntryDrag& drag) override;
    void DragLeft() override;

protected:
    void AcceptDropsOn(OXCalControl& month) { m_months.push_back(&month); }

private:
    std::vector<OXCalControl*> m_months;
};
