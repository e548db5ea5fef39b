#include "engine/query/SearchCache.h"

#include "engine/OXDatabase.h"
#include "engine/entry/EntryStore.h"
#include "engine/entry/OXTextIndex.h"
#include "engine/sql/SqlConnection.h"

#include <algorithm>

namespace {

/// Enough for a word search and a custom search in every open view.
constexpr std::size_t KeptAnswers = 24;

} // namespace

SearchCache::SearchCache(OXDatabase& database)
    : m_database(database)
{
}

Fallible<std::shared_ptr<const OXEntrySet>> SearchCache::Matches(const Search& search, KVTaskFeedbackProtocol& feedback)
{
    // Taken first, so that whatever is written during the search is tested again by the next call.
    const qint64 stamp = m_database.ChangeStamp();
    Answer answer = TakeAnswer(search);
    if (!answer.matches || stamp < answer.stamp) {
        Fallible<OXEntrySet> matches = Evaluate(search, feedback);
        KV_TRY(matches.Status());
        answer.matches = std::make_shared<OXEntrySet>(std::move(*matches));
    } else if (stamp != answer.stamp) {
        KV_TRY(Retest(search, m_database.ChangesSince(answer.stamp), *answer.matches, feedback));
    }

    answer.stamp = stamp;
    m_answers.push_front(answer);
    if (m_answers.size() > KeptAnswers)
        m_answers.pop_back();
    return std::shared_ptr<const OXEntrySet>(answer.matches);
}

SearchCache::Answer SearchCache::TakeAnswer(const Search& search)
{
    const auto kept =
        std::find_if(m_answers.begin(), m_answers.end(), [&](const Answer& answer) { return answer.search == search; });
    if (kept == m_answers.end())
        return {search};
    const Answer answer = *kept;
    m_answers.erase(kept);
    return answer;
}

Fallible<OXEntrySet> SearchCache::Evaluate(const Search& search, KVTaskFeedbackProtocol& feedback) const
{
    if (const auto* phrase = std::get_if<OXKeyPhrase>(&search))
        return OXTextIndex(m_database).Search(*phrase, feedback);

    const Fallible<std::vector<EntryId>> addresses = AddressIds();
    KV_TRY(addresses.Status());
    OXEntrySet matches;
    KV_TRY(Retest(search, *addresses, matches, feedback));
    return matches;
}

Fallible<std::vector<EntryId>> SearchCache::AddressIds() const
{
    std::vector<EntryId> ids;
    SqlStatement row = m_database.Sql().Query("SELECT id FROM entries WHERE type = ?", EntryType::Address);
    while (row.Next())
        ids.push_back(row.Int(0));
    KV_TRY(row.Status());
    return ids;
}

Result SearchCache::Retest(const Search& search, const std::vector<EntryId>& ids, OXEntrySet& matches,
                           KVTaskFeedbackProtocol& feedback) const
{
    qint64 done = 0;
    for (const EntryId id : ids) {
        if (!feedback.Step(done++, std::ssize(ids)))
            return Result::Cancelled;
        const Fallible<bool> passes = Test(search, id);
        KV_TRY(passes.Status());
        if (*passes)
            matches.Add(id);
        else
            matches.Remove(id);
    }
    return Result::Ok;
}

Fallible<bool> SearchCache::Test(const Search& search, EntryId id) const
{
    if (const auto* phrase = std::get_if<OXKeyPhrase>(&search))
        return OXTextIndex(m_database).Matches(*phrase, id);

    EntryRecord record;
    const Result loaded = LoadEntryRecord(m_database.Sql(), id, record);
    if (loaded == Result::NotFound)
        return false;
    KV_TRY(loaded);
    return std::get<CustomSearch>(search).Matches(record);
}
