// The ways into the entry dialog. A dialog for one entry is modeless, and deletes itself when it closes.
#pragma once

#include "engine/OXEntry.h"
#include "shell/Services.h"

class OXEntryModify;
class PreparedEntryDialog;

/// Gives null, and no dialog, when the user may not add entries. An entry made from the dialog `source` takes over
/// the assignments of that dialog's entry, and the two are linked once both are stored.
OXEntryModify* StartNewEntry(EntryType type, const EntryEditing::Prefill& prefill = {},
                             OXEntryModify* source = nullptr);

/// Brings up the entry's open dialog, or opens one. Of a series it asks which occurrences are meant, proposing `day`.
/// Gives Result::Cancelled when the user gave up or has been told why not.
Result StartModifyEntry(EntryId id, PackedDateTime day = {});

/// For an entry that the caller has read, and perhaps changed, or made. An entry made from the dialog `source` takes
/// over the assignments of that dialog's entry, and the two are linked once both are stored.
OXEntryModify* StartEntryDialog(OXEntry entry, OXEntryModify* source = nullptr);
/// For an entry that has yet to be made: runs its Init first. Gives null, and no dialog, when that failed: the user has
/// been told.
OXEntryModify* StartEntryDialog(PreparedEntryDialog&& prepared);

/// Runs the modal dialog that changes all selected entries, unless the user may not change entries.
void RunMultipleModify();
