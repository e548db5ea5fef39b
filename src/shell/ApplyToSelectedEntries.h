// Running one operation on every selected entry, with a progress dialog that can stop it.
#pragma once

#include "os/Result.h"
#include "shell/ShownEntry.h"

#include <functional>

class OXEntry;

/// Gets the stored entry, and how the view showed it. Result::Cancelled stops the batch.
using EntryOperation = std::function<Result(OXEntry&, const ShownEntry&)>;

/// Over more than one entry it shows its progress, and Cancel or Esc stops it before the next entry.
/// Returns how many entries were in use or beyond the user's rights, for ShowEntriesInUseMessage.
/// Any other failure is reported here and stops the batch. The views hear of the changes once, at the end.
int ApplyToSelectedEntries(const EntryOperation& operation);
