/*
 * Runs the scroll bar over the hours 0 to 23 and takes its position from the view's top hour.
 */
#include "views/teamboard/HourScrollBar.h"

#include "views/teamboard/OXOpentimePane.h"
#include "views/teamboard/OXOpentimeView.h"

HourScrollBar::HourScrollBar(OXViewPane& pane, const OXOpentimeView& view)
    : OXScrollBar(pane)
    , m_view(view)
{
    SetTipEnabled(false);
}

void HourScrollBar::SetDateRange()
{
    setRange(0, HoursPerDay - 1);
    // The cast is unchecked, so the bar may only be given an OXOpentimePane.
    setPageStep(static_cast<const OXOpentimePane&>(Pane()).VisibleHourRows());
}

int HourScrollBar::PanePosition() const
{
    return m_view.TopHour();
}
