#include "engine/entry/OXTextIndex.h"

#include "engine/OXDatabase.h"
#include "engine/sql/Transaction.h"

#include <limits>
#include <string>

namespace {

/// Work is done in batches of this many ids, with no lock held in between, where feedback runs the event loop.
constexpr int BatchSize = 2000;
constexpr qint64 AllEntries = std::numeric_limits<EntryId>::max();

// The words are stored ready-made, so the plainest tokenizer splits them exactly as a search without index does.
constexpr char CreateIndex[] = "CREATE VIRTUAL TABLE IF NOT EXISTS text_index USING fts5 (words, tokenize = ascii, "
                               "content = entry_words, content_rowid = entry, detail = none, columnsize = 0)";

constexpr std::string_view IndexState = "text_index_state";

qint64 LastIndexedEntry(SqlConnection& sql)
{
    return sql.QueryNumber("SELECT last_entry FROM text_index_state").value_or(0);
}

/// A run of writes asks for every entry, and only the indexer changes it.
qint64 LastIndexedEntry(Transaction& transaction)
{
    SqlConnection& sql = transaction.Sql();
    return sql.KeptForTransaction(IndexState, [&sql] { return LastIndexedEntry(sql); });
}

void SetLastIndexedEntry(Transaction& transaction, qint64 last)
{
    transaction.Execute("UPDATE text_index_state SET last_entry = ?", last);
    transaction.Sql().Forget(IndexState);
}

Fallible<qint64> ReadNumber(SqlStatement statement)
{
    const qint64 number = statement.Next() ? statement.Int64(0) : 0;
    KV_TRY(statement.Status());
    return number;
}

Fallible<qint64> LastEntry(SqlConnection& sql)
{
    return ReadNumber(sql.Query("SELECT max(entry) FROM entry_words"));
}

/// A word holds only letters and digits, so quoting it is enough to keep it from being read as an operator.
QString IndexQuery(const OXKeyPhrase& phrase)
{
    QStringList terms;
    for (const QString& word : phrase.Words())
        terms.append(u'"' + word + (phrase.WholeWords() ? "\"" : "\"*"));
    return terms.join(u' ');
}

} // namespace

OXTextIndex::OXTextIndex(OXDatabase& database)
    : m_sql(database.Sql())
{
}

Fallible<int> OXTextIndex::CountUnindexed() const
{
    const Fallible<qint64> count =
        ReadNumber(m_sql.Query("SELECT count(*) FROM entry_words WHERE entry > ?", LastIndexedEntry(m_sql)));
    KV_TRY(count.Status());
    return static_cast<int>(*count);
}

qint64 OXTextIndex::GetTextSearchVolume(qint64 enough) const
{
    // Entry by entry, since a sum would pass over all the text of a large file only to be compared with a limit.
    SqlStatement row =
        m_sql.Query("SELECT length(CAST(words AS BLOB)) FROM entry_words WHERE entry > ?", LastIndexedEntry(m_sql));
    qint64 volume = 0;
    while (volume <= enough && row.Next())
        volume += row.Int64(0);
    return volume;
}

Result OXTextIndex::Build(KVTextIndexerFunctor& caller, KVTaskFeedbackProtocol& feedback)
{
    using State = KVTextIndexerFunctor::State;
    const int total = CountUnindexed().ValueOr(0);
    int done = 0;
    bool suspended = false;
    while (LastIndexedEntry(m_sql) != AllEntries) {
        if (!feedback.Step(std::min(done, total), total) || caller.ShouldStop())
            return Result::Cancelled;
        const Fallible<int> indexed = IndexNextBatch();
        const bool busy = indexed.Status() == Result::Busy;
        if (!indexed && !busy)
            return indexed.Status();
        if (std::exchange(suspended, busy) != busy)
            caller.ReportState(busy ? State::Suspended : State::Resumed);
        done += indexed.ValueOr(0);
    }
    return Result::Ok;
}

Fallible<int> OXTextIndex::IndexNextBatch()
{
    Transaction transaction(m_sql);
    transaction.Execute(CreateIndex);
    const qint64 after = LastIndexedEntry(m_sql);
    const qint64 last = after + BatchSize < LastEntry(m_sql).ValueOr(0) ? after + BatchSize : AllEntries;
    transaction.Execute("INSERT INTO text_index (rowid, words) "
                        "SELECT entry, words FROM entry_words WHERE entry > ? AND entry <= ?",
                        after, last);
    const int indexed = m_sql.ChangedRows();
    SetLastIndexedEntry(transaction, last);
    KV_TRY(transaction.Commit());
    return indexed;
}

Fallible<OXEntrySet> OXTextIndex::Search(const OXKeyPhrase& phrase, KVTaskFeedbackProtocol& feedback) const
{
    OXEntrySet matches;
    const qint64 lastIndexed = LastIndexedEntry(m_sql);
    if (lastIndexed > 0)
        KV_TRY(SearchIndex(phrase, matches));

    const Fallible<qint64> last = LastEntry(m_sql);
    KV_TRY(last.Status());
    // SQLite tests the words where it reads them and hands over only the entries that hold them: a sixth less time
    // than handing every entry's words over to MatchText.
    std::string unindexed = "SELECT entry FROM entry_words WHERE entry > ? AND entry <= ? AND holds_all(words";
    for (qsizetype pattern = 0; pattern < phrase.Patterns().size(); ++pattern)
        unindexed += ", ?";
    unindexed += ")";
    for (qint64 after = lastIndexed; after < *last; after += BatchSize) {
        if (!feedback.Step(after - lastIndexed, *last - lastIndexed))
            return Result::Cancelled;
        SqlStatement row = m_sql.Query(unindexed, after, after + BatchSize);
        for (const QByteArray& pattern : phrase.Patterns())
            row.Bind(pattern);
        while (row.Next())
            matches.Add(row.Int(0));
        KV_TRY(row.Status());
    }
    return matches;
}

Result OXTextIndex::SearchIndex(const OXKeyPhrase& phrase, OXEntrySet& matches) const
{
    SqlStatement row = m_sql.Query("SELECT rowid FROM text_index WHERE text_index MATCH ?", IndexQuery(phrase));
    while (row.Next())
        matches.Add(row.Int(0));
    return row.Status();
}

Fallible<bool> OXTextIndex::Matches(const OXKeyPhrase& phrase, EntryId id) const
{
    SqlStatement row = m_sql.Query("SELECT words FROM entry_words WHERE entry = ?", id);
    const bool matches = row.Next() && phrase.MatchText(row.Bytes(0));
    KV_TRY(row.Status());
    return matches;
}

void OXTextIndex::StoreWords(Transaction& transaction, EntryId id, const QString& words, bool isNew)
{
    const bool isIndexed = id <= LastIndexedEntry(transaction);
    if (isIndexed && !isNew)
        transaction.Execute("DELETE FROM text_index WHERE rowid = ?", id);
    // A replacing insert deletes first, which costs an import a good part of the row's time.
    if (isNew)
        transaction.Execute("INSERT INTO entry_words (entry, words) VALUES (?, ?)", id, words);
    else
        transaction.Execute("INSERT OR REPLACE INTO entry_words (entry, words) VALUES (?, ?)", id, words);
    if (isIndexed)
        transaction.Execute("INSERT INTO text_index (rowid, words) VALUES (?, ?)", id, words);
}

qint64 OXTextIndex::IndexedUpTo(SqlConnection& sql)
{
    return LastIndexedEntry(sql);
}

Result OXTextIndex::Remake(SqlConnection& sql, qint64 indexedUpTo)
{
    if (indexedUpTo == 0)
        return Result::Ok;
    Transaction transaction(sql);
    transaction.Execute(CreateIndex);
    transaction.Execute("INSERT INTO text_index (rowid, words) SELECT entry, words FROM entry_words WHERE entry <= ?",
                        indexedUpTo);
    SetLastIndexedEntry(transaction, indexedUpTo);
    return transaction.Commit();
}

void OXTextIndex::RemoveText(Transaction& transaction, EntryId id)
{
    if (id <= LastIndexedEntry(transaction))
        transaction.Execute("DELETE FROM text_index WHERE rowid = ?", id);
}
