// Makes one record out of another: a copy, another type, or a mask.
#pragma once

#include "engine/record/EntryRecord.h"

/// Takes away what belongs to the stored entry rather than to its content.
void ForgetIdentity(EntryRecord& record);
/// The same entry as another type. Texts that the new type has no field for go to the head of its note.
EntryRecord ConvertRecord(const EntryRecord& record, EntryType type);
/// What someone without viewing rights may know: that it exists, when it is, and whom it keeps busy.
EntryRecord MaskRecord(const EntryRecord& record);
