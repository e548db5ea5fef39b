/*
 * Notes after each load whether the list begins at the first row from today on.
 */
#include "views/timeline/OXTimelinePane.h"

#include "os/Clock.h"

void OXTimelinePane::LoadItems(std::vector<OXCellLoc>& rows, OXOutputEntry& output)
{
    OXViewPane::LoadItems(rows, output);
    m_standsAtToday = TopKey() == FirstForward(OXKey::StartOfDay(DateToday()));
}
