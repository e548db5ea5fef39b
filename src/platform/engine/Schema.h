// The layout of a database file, and its version.
#pragma once

#include "os/Result.h"

class SqlConnection;

/// Makes all tables in an empty file.
Result CreateSchema(SqlConnection& sql);

/// Tells a foreign file and one of a newer program from one that we can use.
Result CheckSchema(SqlConnection& sql);
