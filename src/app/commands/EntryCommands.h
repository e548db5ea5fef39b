// The Edit menu, which works on the entries selected in the active view.
#pragma once

class OXMainRibbon;

void BindEntryCommands(OXMainRibbon& ribbon);

/// Enables the items that suit the selection and the user's rights.
void UpdateEntryCommandStates();
