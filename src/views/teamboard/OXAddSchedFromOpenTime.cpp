/*
 * Turns a selection of slices into an entry's date, duration and assignees.
 */
#include "views/teamboard/OXAddSchedFromOpenTime.h"

#include "engine/OXDatabase.h"
#include "engine/OXEntry.h"
#include "engine/whocat/OXUsers.h"

void OXAddSchedFromOpenTime::operator()(OXEntry& entry) const
{
    const TeamColumn& column = selection.column;
    EntryRecord& record = entry.Record();
    record.entryDate = column.day.WithMinute(selection.slices.BeginMinute());
    record.duration = DurationWord::OfMinutes(selection.slices.Minutes());
    // An attendee's column yields that attendee, or nobody if not included. A column without an
    // attendee, as in a result of OXAutoFindDlg, takes everyone included.
    record.assignees = column.attendee ? included & column.attendee->AsSet() : included;
    if (record.assignees.IsEmpty())
        record.assignees = entry.Database().Users().Record().OwnAssignee();
    // Both comparisons follow the final choice of assignees.
    entry.CompareAssignees();
    entry.CompareNotifyList();
}
