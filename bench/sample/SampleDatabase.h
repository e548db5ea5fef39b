// Believable databases of any size, for benchmarks, tests and screenshots.
#pragma once

#include "engine/DatabaseFiles.h"

class OXDatabase;

/// Adds assignees, categories and that many entries of all types, about fourteen for each day around today.
/// The same count on the same day gives the same entries. Only a network database gets users and messages.
Result FillSampleDatabase(OXDatabase& database, int entryCount);

/// Makes and fills a new database. Its supervisor has no password.
Result CreateSampleDatabase(const QString& path, DatabaseKind kind, int entryCount);
