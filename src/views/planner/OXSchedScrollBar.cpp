/*
 * Translates between scroll positions and minutes by the pane's current slice length, and leaves
 * everything to the base class while there are no slices.
 */
#include "views/planner/OXSchedScrollBar.h"

#include "engine/format/Formatting.h"
#include "views/planner/OXSchedPane.h"

const OXSchedPane& OXSchedScrollBar::Schedule() const
{
    // The cast throws std::bad_cast if the pane is of another kind.
    return dynamic_cast<const OXSchedPane&>(Pane());
}

void OXSchedScrollBar::SetDateRange()
{
    if (!Schedule().HasSlices())
        return OXScrollBar::SetDateRange();
    // With 30-minute slices the positions run from 0 to 48, where 48 is midnight.
    setRange(0, MinutesPerDay / Schedule().TimeSlice());
    setPageStep(Pane().PageSize());
}

int OXSchedScrollBar::KeyToPosition(const OXKey& key) const
{
    // 9:50 gives 590 / 30 = 19, which PositionToKey turns back into 9:30.
    return Schedule().HasSlices() ? key.date.Minute() / Schedule().TimeSlice() : OXScrollBar::KeyToPosition(key);
}

std::optional<OXKey> OXSchedScrollBar::PositionToKey(int position) const
{
    if (!Schedule().HasSlices())
        return OXScrollBar::PositionToKey(position);
    return Schedule().KeyOfSlice(position * Schedule().TimeSlice());
}

QString OXSchedScrollBar::DateTipText(int position) const
{
    if (!Schedule().HasSlices())
        return OXScrollBar::DateTipText(position);
    return FormatTimeOfDay(position * Schedule().TimeSlice());
}
