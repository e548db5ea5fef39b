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

/// A beginning of a word that more of the index's words begin with is left to the index's own search for beginnings,
/// which costs some five times the lists of the words themselves, but which grows with the entries found rather than
/// with the words: past this many short words of few entries each (numbers, codes) it is the quicker.
constexpr int MostWordsOfABeginning = 16;
/// A query of up to this many of the index's words reads their lists of entries in one statement: at a million
/// entries, one that is in more than half of them takes some 26 ms. A query of more, such as a short beginning that
/// many common words have, is read a part of the file at a time, so that no read keeps the writers of others waiting
/// long; it costs more in all, since SQLite then tests each entry's id against the part.
constexpr int MostWordsInOneRead = 2;
constexpr int PartsOfAFile = 8;

/// The index's own list of its words, one row for each word in each entry, which it reads only as far as it is read.
/// A table of the connection's own, which the file knows nothing of.
constexpr char CreateWordList[] =
    "CREATE VIRTUAL TABLE IF NOT EXISTS temp.text_index_words USING fts5vocab(main, text_index, instance)";

/// What the index is asked. A query of whole words can be read in parts; one with beginnings of words is answered
/// whole, since the index gathers what every word of such a beginning holds before its first row, whatever part is
/// asked for. An empty query finds nothing: a beginning that no word of the index has.
struct IndexQuery {
    QString match;
    bool inParts = false;
};

/// Quoted, so that a word is read as a word and never as an operator, whatever a damaged or foreign file holds.
QString Quoted(QByteArrayView word)
{
    return u'"' + QString::fromUtf8(word).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

/// The words of the index that begin with `beginning`, in order, and no more than one past `most`. Each is found by
/// one seek into the index's list of words, from the least text that follows the one before it.
Fallible<QByteArrayList> WordsBeginningWith(SqlConnection& sql, const QByteArray& beginning, int most)
{
    KV_TRY(sql.Execute(CreateWordList));
    QByteArrayList words;
    QByteArray from = beginning;
    while (words.size() <= most) {
        SqlStatement row = sql.Query("SELECT term FROM temp.text_index_words WHERE term >= ? LIMIT 1", Utf8Text{from});
        const bool found = row.Next() && row.Bytes(0).startsWith(beginning);
        KV_TRY(row.Status());
        if (!found)
            break;
        words.append(row.Bytes(0).toByteArray());
        // No word holds a zero, so the word with one added is less than every word after it.
        from = words.back() + '\0';
    }
    return words;
}

/// The index's own query of the phrase, with the beginnings of words as beginnings.
QString BeginningsQuery(const OXKeyPhrase& phrase)
{
    QStringList terms;
    for (const QString& word : phrase.Words())
        terms.append(Quoted(word.toUtf8()) + (phrase.WholeWords() ? "" : "*"));
    return terms.join(u' ');
}

/// Whole words as they are. A beginning that a few words of the index have becomes those words, each of which the
/// index keeps a list of entries for; where one has many, the index is asked for the beginnings themselves.
Fallible<IndexQuery> PlanQuery(SqlConnection& sql, const OXKeyPhrase& phrase)
{
    QStringList terms;
    qsizetype words = 0;
    for (const QString& word : phrase.Words()) {
        if (phrase.WholeWords()) {
            terms.append(Quoted(word.toUtf8()));
            ++words;
            continue;
        }
        const Fallible<QByteArrayList> found = WordsBeginningWith(sql, word.toUtf8(), MostWordsOfABeginning);
        KV_TRY(found.Status());
        if (found->isEmpty())
            return IndexQuery{};
        if (found->size() > MostWordsOfABeginning)
            return IndexQuery{BeginningsQuery(phrase)};
        QStringList any;
        for (const QByteArray& each : *found)
            any.append(Quoted(each));
        terms.append(u'(' + any.join(QStringLiteral(" OR ")) + u')');
        words += found->size();
    }
    return IndexQuery{terms.join(QStringLiteral(" AND ")), words > MostWordsInOneRead};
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
    const Fallible<qint64> last = LastEntry(m_sql);
    KV_TRY(last.Status());
    if (lastIndexed > 0)
        KV_TRY(SearchIndex(phrase, std::min(lastIndexed, *last), matches, feedback));

    // SQLite tests the words where it reads them and hands over only the entries that hold them: a sixth less time
    // than handing every entry's words over to MatchText.
    std::string unindexed = "SELECT entry FROM entry_words WHERE entry > ? AND entry <= ? AND holds_all(words";
    for (qsizetype pattern = 0; pattern < phrase.Patterns().size(); ++pattern)
        unindexed += ", ?";
    unindexed += ")";
    for (qint64 after = lastIndexed; after < *last; after += BatchSize) {
        if (!feedback.Step(after, *last))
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

qint64 OXTextIndex::EntriesBeyondIndex() const
{
    // Ids are given in ascending order, so the ids beyond the index bound the entries there.
    const qint64 last = LastEntry(m_sql).ValueOr(0);
    return std::max<qint64>(0, last - std::min(LastIndexedEntry(m_sql), last));
}

Result OXTextIndex::SearchIndex(const OXKeyPhrase& phrase, qint64 last, OXEntrySet& matches,
                                KVTaskFeedbackProtocol& feedback) const
{
    const Fallible<IndexQuery> query = PlanQuery(m_sql, phrase);
    KV_TRY(query.Status());
    if (query->match.isEmpty())
        return Result::Ok;

    std::vector<EntryId> found;
    if (!query->inParts) {
        KV_TRY(m_sql.Execute("SELECT collect_ids(?, rowid) FROM text_index WHERE text_index MATCH ?",
                             CollectedIds{found}, query->match));
    } else {
        // The parts' reads let events in between them, as a search without the index does.
        const qint64 part = std::max<qint64>(1, (last + PartsOfAFile - 1) / PartsOfAFile);
        for (qint64 after = 0; after < last; after += part) {
            if (after > 0 && !feedback.Step(after, last))
                return Result::Cancelled;
            KV_TRY(m_sql.Execute("SELECT collect_ids(?, rowid) FROM text_index "
                                 "WHERE text_index MATCH ? AND rowid > ? AND rowid <= ?",
                                 CollectedIds{found}, query->match, after, after + part));
        }
    }
    // The index gives its entries in ascending order, so that they become the set as they are.
    if (matches.IsEmpty()) {
        matches = OXEntrySet(std::move(found));
        return Result::Ok;
    }
    for (const EntryId id : found)
        matches.Add(id);
    return Result::Ok;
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
