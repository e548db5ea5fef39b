// Compares two versions of an entry as their user would.
#pragma once

#include <QStringList>

class OXDatabase;
struct EntryRecord;

/// The names of the fields that differ; none when the versions say the same. Both must use this database's numbers.
/// Rights, the recipients' states and the dates of writing do not count.
QStringList EntryDifferences(const OXDatabase& database, const EntryRecord& existing, const EntryRecord& incoming);
