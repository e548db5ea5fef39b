/*
 * Adds a call's length, direction and status to the base columns, and replaces the begin time.
 */
#include "viewkit/render/OXOutputPhoneLog.h"

#include "engine/OXDatabase.h"
#include "engine/format/Formatting.h"
#include "engine/tables/NameTable.h"

void OXOutputPhoneLog::DrawBox(FieldCode key)
{
    switch (key) {
    case FieldCode::ElapsedTime:
    case FieldCode::Duration:
        // Widening to 64 bits before the multiplication keeps a large number of minutes from
        // overflowing an int.
        return DrawValue(FormatFixedPoint(qint64{Record().callMinutes} * TenthsPerMinute));
    case FieldCode::CallOrExpenseType:
        return Canvas().Write(Record().incoming ? "Incoming" : "Outgoing");
    case FieldCode::Status:
        return Canvas().Write(Entry().Database().CallStatuses().GetName(Record().callStatus));
    default:
        return OXOutputEntryBase::DrawBox(key);
    }
}

void OXOutputPhoneLog::DrawBeginTime()
{
    // A call with neither time nor length leaves the column empty, where the base class would
    // write a faint "None".
    if (Record().entryDate.HasTime() || Record().callMinutes > 0)
        DrawValue(FormatTimeOfDay(Record().entryDate.Minute()));
}
