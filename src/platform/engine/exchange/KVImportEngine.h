// Merges an export or archive file into a database.
#pragma once

#include "engine/exchange/NameMapper.h"
#include "engine/exchange/OXImportUIFunctor.h"
#include "engine/record/EntryType.h"
#include "os/KVTaskFeedbackProtocol.h"

#include <QUuid>

#include <set>

class WriteBatches;
struct ExportedEntry;

/// Entries are matched by their UUIDs, so importing a file again adds nothing. One object serves one import.
class KVImportEngine {
public:
    KVImportEngine(OXDatabase& database, OXImportUIFunctor& questions);

    /// The whole file is checked first, so a damaged one changes nothing. After Result::Cancelled the entries
    /// imported until then stay.
    Result Import(const QByteArray& file, KVTaskFeedbackProtocol& feedback);
    ImportOmissions Omissions() const;
    ImportMatches Matches() const { return m_matches; }

private:
    Result SettleUsers(const std::set<int>& owners);
    Result MergeAll(const QByteArrayList& lines, KVTaskFeedbackProtocol& feedback);
    Result Merge(const ExportedEntry& exported, WriteBatches& batches);
    Result Reconcile(const OXEntry& existing, const ExportedEntry& exported, WriteBatches& batches);
    Result Store(OXEntry& entry, const std::vector<QUuid>& links);
    Result RestoreLinks();

    OXDatabase& m_database;
    OXImportUIFunctor& m_questions;
    std::optional<NameMapper> m_names;
    std::set<int> m_skippedUsers;
    /// Made at the end, when both of their entries are there.
    std::vector<std::pair<EntryId, QUuid>> m_links;
    std::set<EntryId> m_linkedImports;
    int m_refused = 0;
    ImportMatches m_matches;
};
