// Adds the items of a Tenzari version 2 database to an open database. No command offers this yet.
#pragma once

#include "os/KVTaskFeedbackProtocol.h"
#include "os/Result.h"

class OXDatabase;

/// `path` has no extension. Tells the user of every failure. What was written before a failure stays.
Result ConvertTenzariDatabase(OXDatabase& database, const QString& path, KVTaskFeedbackProtocol& feedback);
