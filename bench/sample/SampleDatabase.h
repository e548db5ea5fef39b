// Believable databases of any size, for benchmarks, tests and screenshots.
#pragma once

#include "engine/DatabaseFiles.h"

class OXDatabase;

/// Adds assignees, categories and that many entries of all types, about fourteen for each day around today.
/// The same count on the same day gives the same entries. Only a network database gets users and messages.
Result FillSampleDatabase(OXDatabase& database, int entryCount);

/// What the supervisor of a sample network database logs in with.
inline constexpr char SamplePassword[] = "Sample4u";

/// Makes and fills a new database. A network one's supervisor has SamplePassword.
Result CreateSampleDatabase(const QString& path, DatabaseKind kind, int entryCount);
