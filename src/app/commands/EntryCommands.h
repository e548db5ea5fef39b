// The Edit menu, which works on the entries selected in the active view.
#pragma once

#include "engine/entry/EntryType.h"
#include "os/PackedDateTime.h"

class OXMainRibbon;

void BindEntryCommands(OXMainRibbon& ribbon);

/// Enables the items that suit the selection and the user's rights.
void UpdateEntryCommandStates();

/// Brings up the dialog that edits the entry, opening one if need be.
void OpenEntry(EntryId id, PackedDateTime day);
