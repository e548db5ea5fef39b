/*
 * A message owned by the current user shows its recipients, any other its creator.
 */
#include "viewkit/render/OXOutputEMail.h"

#include "engine/OXDatabase.h"

void OXOutputEMail::DrawAssignees()
{
    if (Record().rights.owner == Entry().Database().CurrentUser())
        DrawMailTo();
    else
        DrawOwner();
}
