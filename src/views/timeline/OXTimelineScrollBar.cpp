/*
 * Maps positions to days from today, so 7 is a week ahead.
 */
#include "views/timeline/OXTimelineScrollBar.h"

#include "os/Clock.h"

namespace {

constexpr int DaysAhead = 365;

} // namespace

void OXTimelineScrollBar::SetDateRange()
{
    setRange(0, DaysAhead);
    setPageStep(DaysPerWeek);
}

int OXTimelineScrollBar::KeyToPosition(const OXKey& key) const
{
    // Past dates and undated keys give 0; dates beyond the range give 365.
    return key.date.HasDate() ? std::clamp(DaysBetween(DateToday(), key.date), 0, DaysAhead) : 0;
}

std::optional<OXKey> OXTimelineScrollBar::PositionToKey(int position) const
{
    return OXKey::StartOfDay(DateToday().AddDays(position));
}
