// The layout of a database file, and its version.
#pragma once

#include "os/Result.h"

class SqlConnection;

/// Makes all tables in an empty file.
Result CreateSchema(SqlConnection& sql);

/// Tells a foreign file and one of a newer program from one that we can use, of this version or an earlier one.
Result CheckSchema(SqlConnection& sql);

/// Brings a file of an earlier version to this one in a single transaction, so that it has one version or the other,
/// never half of both. The program reads and writes a file of either version alike, but while another program of an
/// earlier release may have it open, it must stay as it is: the caller upgrades only with the file to itself.
Result UpgradeSchema(SqlConnection& sql);

/// Damaged when a file of this version lacks one of its tables, which an earlier version may not have had yet.
Result CheckTables(SqlConnection& sql);

/// Gives the connection an empty temporary table in place of each table that its file lacks, so that the entries of a
/// file that lost a table can still be read, without what that table held.
Result StandInForMissingTables(SqlConnection& sql);
