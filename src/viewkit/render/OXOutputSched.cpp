/*
 * Adds an end time that closes up to the text before it, such as the dash.
 */
#include "viewkit/render/OXOutputSched.h"

#include "engine/format/Formatting.h"

void OXOutputSched::DrawBox(FieldCode key)
{
    if (key == FieldCode::EndTime)
        DrawEndTime();
    else
        OXOutputEntryBase::DrawBox(key);
}

void OXOutputSched::DrawBeginTime()
{
    const PackedDateTime begin = Record().entryDate;
    // Without a time, only an entry of several days writes anything here.
    if (begin.HasTime() || Entry().IsMultiDay())
        DrawValue(FormatTimeOfDay(begin.Minute()));
}

void OXOutputSched::DrawEndTime()
{
    Canvas().JoinPrevious();
    Canvas().Write(Entry().GetDateText());
}
