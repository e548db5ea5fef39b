// Makes a record consistent before it is stored, so that readers can rely on its form.
#pragma once

#include "os/Result.h"

struct EntryRecord;

/// Refuses a type that cannot be stored and a day that does not exist.
Result NormalizeRecord(EntryRecord& record);
