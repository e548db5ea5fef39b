#include "engine/query/SearchCache.h"

#include "engine/OXDatabase.h"
#include "engine/entry/EntryStore.h"
#include "engine/entry/OXTextIndex.h"
#include "engine/sql/SqlConnection.h"

#include <algorithm>

namespace {

/// Enough for a word search and a custom search in every open view.
constexpr std::size_t KeptAnswers = 24;
/// A search reads this many addresses in each statement, and in between lets the feedback run.
constexpr std::size_t AddressesPerRead = 2000;
constexpr unsigned char FirstPrintable = 0x20;
constexpr unsigned char FirstNonAscii = 0x80;

/// Whether stored fields may hold each of the texts, whatever its case, told from the stored text without decoding
/// it. Only where both are in ASCII without an escape is the text in the fields as it is in the stored form; the
/// case of other letters folds in ways that bytes do not show.
bool MayHold(QByteArrayView stored, const std::vector<QByteArray>& texts)
{
    const auto plain = [](QByteArrayView bytes) {
        return std::all_of(bytes.begin(), bytes.end(), [](char byte) {
            const auto value = static_cast<unsigned char>(byte);
            return value >= FirstPrintable && value < FirstNonAscii && byte != '\\';
        });
    };
    if (!plain(stored))
        return true;
    return std::all_of(texts.begin(), texts.end(), [&](const QByteArray& text) {
        return !plain(text) || text.contains('"') ||
               QLatin1StringView(stored).contains(QLatin1StringView(text), Qt::CaseInsensitive);
    });
}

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

    return FindAddresses(std::get<CustomSearch>(search), feedback);
}

Fallible<OXEntrySet> SearchCache::FindAddresses(const CustomSearch& search, KVTaskFeedbackProtocol& feedback) const
{
    SqlConnection& sql = m_database.Sql();
    std::vector<QByteArray> beginnings;
    for (const QString& beginning : search.FieldBeginnings())
        beginnings.push_back(beginning.toUtf8());

    // First the stored fields alone: most addresses fail there, told from the stored text or else from the fields
    // decoded. Only those that pass are read whole, in one statement, and tested as before.
    std::vector<EntryId> passed;
    bool damaged = false;
    const auto testFields = [&](EntryId id, QByteArrayView stored) {
        if (!MayHold(stored, beginnings))
            return;
        EntryRecord fields;
        damaged = damaged || !DecodeStoredFields(stored, fields);
        if (search.MatchesFields(fields))
            passed.push_back(id);
    };
    OXEntrySet matches;
    const auto take = [&](const EntryRecord& record) {
        if (search.Matches(record))
            matches.Add(record.id);
    };

    const Fallible<std::vector<EntryId>> addresses = EntryIdsOfType(sql, EntryType::Address);
    KV_TRY(addresses.Status());
    const std::span<const EntryId> all(*addresses);
    for (std::size_t first = 0; first < all.size(); first += AddressesPerRead) {
        if (!feedback.Step(static_cast<qint64>(first), std::ssize(all)))
            return Result::Cancelled;
        const std::size_t count = std::min<std::size_t>(AddressesPerRead, all.size() - first);
        passed.clear();
        KV_TRY(ScanStoredFields(sql, all.subspan(first, count), testFields));
        if (damaged)
            return Result::Damaged;
        if (!passed.empty())
            KV_TRY(ScanEntryRecords(sql, passed, take));
    }
    return matches;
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
