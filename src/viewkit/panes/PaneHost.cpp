/*
 * Supplies the default scroll bar, which a host may replace.
 */
#include "viewkit/panes/PaneHost.h"

#include "viewkit/panes/OXScrollBar.h"

OXScrollBar* PaneHost::CreateScrollBar(OXViewPane& pane)
{
    return new OXScrollBar(pane);
}
