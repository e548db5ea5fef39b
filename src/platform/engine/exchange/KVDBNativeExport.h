// Writes entries to an export or archive file, with everything that another database needs to take them in.
#pragma once

#include "engine/exchange/ExportEntries.h"
#include "engine/exchange/OXExportFile.h"

enum class ExportedNames { OfTheEntries, All };

class KVDBNativeExport {
public:
    /// The caller opens the file, and commits it afterwards.
    KVDBNativeExport(OXDatabase& database, QFileDevice& file);

    /// Writes the whole file, and tells what went into it.
    Fallible<EntryVersions> WriteEntries(const OXEntrySet& ids, ExportedNames names, KVTaskFeedbackProtocol& feedback);

private:
    Result WriteEntry(const OXEntry& entry);

    OXDatabase& m_database;
    OXExportFile m_file;
    WhoCatBitSet m_usedAssignees;
    WhoCatBitSet m_usedCategories;
};
