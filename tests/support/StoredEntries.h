// What a database holds, for comparing it before and after an exchange.
#pragma once

#include "engine/record/EntryRecord.h"

#include <QStringList>

class OXDatabase;
class OXEntrySet;

/// Those that the user may view, in the order in which they were added.
OXEntrySet StoredIds(OXDatabase& database);
std::vector<EntryRecord> StoredRecords(OXDatabase& database);
QStringList StoredTexts(OXDatabase& database);
/// Ends the test when no entry has that text.
EntryRecord StoredRecord(OXDatabase& database, const QString& text);
