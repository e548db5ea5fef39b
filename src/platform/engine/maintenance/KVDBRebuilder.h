// Repairs a database by copying it into a new file, entry by entry, and putting the copy in its place.
#pragma once

#include "engine/record/EntryRecord.h"
#include "os/KVTaskFeedbackProtocol.h"
#include "os/Result.h"

#include <QString>

#include <map>
#include <span>

class ScratchFolder;
class SqlConnection;
struct KeptTable;

/// The copy keeps every id and revision and makes the search words, phone numbers, sort keys and change log anew. Of
/// a damaged file it keeps whatever can still be read. The old files stay, whole, under the backup name.
class KVDBRebuilder {
public:
    /// Neither database may be open. Result::AlreadyExists when files of the backup name exist, DatabaseInUse while
    /// anybody is logged in. The database's files change only in the last step, and after a failure not at all. What
    /// an earlier run that was killed left goes first.
    Result Rebuild(const QString& backupPath, const QString& databasePath, const QString& temporaryDirectory,
                   KVTaskFeedbackProtocol& feedback = NoFeedback());

    /// What the last rebuild could not read from the old file.
    int LostEntries() const { return m_lostEntries; }
    bool LostRows() const { return m_lostRows; }

private:
    Result KeepOldFiles(const QString& databasePath, const QString& backupPath, const QStringList& extensions,
                        const ScratchFolder& keeping);
    Result CopyDatabase(const QString& from, const QString& to, KVTaskFeedbackProtocol& feedback);
    /// Some of the entries' rows go straight into the copy's `copyFile`, the rest to files named after `partsFile`, a
    /// database path, first, and then into the copy.
    Result CopyEntries(SqlConnection& from, SqlConnection& to, const QString& copyFile, const QString& partsFile,
                       KVTaskFeedbackProtocol& feedback);
    Result MoveEntryParts(SqlConnection& to, const QString& partsFile);
    /// On the threads that read the old file while the copy is written, one at a time: only they count the lost entries
    /// meanwhile.
    std::map<EntryId, EntryRecord> ReadRecords(SqlConnection& from, std::span<const EntryId> ids);
    Result CopyTables(SqlConnection& sql, const QString& from, std::span<const KeptTable> tables);
    void CopyTable(SqlConnection& sql, const KeptTable& table);

    int m_lostEntries = 0;
    bool m_lostRows = false;
};
