// The words of all entries, and the optional index that makes searching them fast.
#pragma once

#include "engine/entry/OXKeyPhrase.h"
#include "engine/record/OXEntrySet.h"
#include "os/KVTaskFeedbackProtocol.h"
#include "os/Result.h"

#include <limits>

class OXDatabase;
class SqlConnection;
class Transaction;

/// What the indexer asks and tells its caller. It holds no lock during these calls.
class KVTextIndexerFunctor {
public:
    enum class State {
        Suspended, ///< Another user keeps the database busy; the indexer waits.
        Resumed,
    };

    virtual ~KVTextIndexerFunctor() = default;
    virtual bool ShouldStop() = 0;
    virtual void ReportState(State state) = 0;
};

/// A search gives the same entries with the index, without it, and while it is half built.
class OXTextIndex {
public:
    explicit OXTextIndex(OXDatabase& database);

    Fallible<int> CountUnindexed() const;
    /// The bytes of text that a search has to read because they are not indexed. It stops counting once the count
    /// passes `enough`, which a caller that only compares it with a limit sets to that limit.
    qint64 GetTextSearchVolume(qint64 enough = std::numeric_limits<qint64>::max()) const;
    /// Goes on from where an earlier run stopped (Result::Cancelled). Once it is complete, every write keeps it so.
    Result Build(KVTextIndexerFunctor& caller, KVTaskFeedbackProtocol& feedback = NoFeedback());

    // For the engine's own classes: these take no account of rights.

    Fallible<OXEntrySet> Search(const OXKeyPhrase& phrase, KVTaskFeedbackProtocol& feedback) const;
    /// At most how many entries a search reads the words of, those beyond the index, told without reading them.
    qint64 EntriesBeyondIndex() const;
    Fallible<bool> Matches(const OXKeyPhrase& phrase, EntryId id) const;
    /// The words are what SearchWords makes of the entry's text. A new entry has no words to replace yet.
    static void StoreWords(Transaction& transaction, EntryId id, const QString& words, bool isNew);
    /// Must precede the deletion of the entry.
    static void RemoveText(Transaction& transaction, EntryId id);
    /// The last entry that the index covers: 0 for none, and the largest id once the index is complete.
    static qint64 IndexedUpTo(SqlConnection& sql);
    /// For a copy whose entries were written anew, without an index: indexes them as far as the original had come.
    static Result Remake(SqlConnection& sql, qint64 indexedUpTo);

private:
    /// `last` is the last entry that the index holds, for the feedback.
    Result SearchIndex(const OXKeyPhrase& phrase, qint64 last, OXEntrySet& matches,
                       KVTaskFeedbackProtocol& feedback) const;
    Fallible<int> IndexNextBatch();

    SqlConnection& m_sql;
};
