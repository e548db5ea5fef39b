// The tables that hold entries and everything derived from them.
#pragma once

#include "os/Result.h"

class SqlConnection;

extern const char* const EntrySchema;
/// The change log; EntrySchema makes the entries that it refers to.
extern const char* const ChangeLogSchema;
/// Turns the change log of a file of the first version into the present one, keeping every stamp. Runs inside the
/// transaction of the whole upgrade.
Result UpgradeFirstChangeLog(SqlConnection& sql);
