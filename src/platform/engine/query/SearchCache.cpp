#include "engine/query/SearchCache.h"

#include "engine/OXDatabase.h"
#include "engine/entry/EntryStore.h"
#include "engine/entry/OXTextIndex.h"
#include "engine/sql/SqlConnection.h"
#include "engine/sql/Transaction.h"
#include "os/JsonReader.h"

#include <algorithm>
#include <array>

namespace {

/// Enough for a word search and a custom search in every open view.
constexpr std::size_t KeptAnswers = 24;
/// A search reads this many addresses in each statement, and in between lets the feedback run.
constexpr std::size_t AddressesPerRead = 2000;
constexpr char AsciiCaseBit = 0x20;

/// Printable ASCII without a backslash, which in stored fields means no escape either.
bool IsPlain(QByteArrayView bytes)
{
    return JsonReader::IsPlain(bytes);
}

char LowerAscii(char character)
{
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character | AsciiCaseBit) : character;
}

/// A text of plain ASCII, to be looked for in plain stored fields in any case. It marks the places whose first and last
/// characters match a block of places at a time, without a branch, which the compiler turns into wide comparisons;
/// only where a block has a mark are the characters between compared.
class FoldedText {
public:
    explicit FoldedText(QByteArrayView text)
    {
        for (const char character : text)
            m_lower += LowerAscii(character);
        m_first = Wanted(m_lower.front());
        m_last = Wanted(m_lower.back());
    }

    bool IsIn(QByteArrayView stored) const
    {
        const qsizetype length = m_lower.size();
        const qsizetype places = stored.size() - length + 1;
        const auto* bytes = reinterpret_cast<const unsigned char*>(stored.data());
        std::array<unsigned char, BlockPlaces> marks{};
        for (qsizetype block = 0; block < places; block += BlockPlaces) {
            const qsizetype count = std::min(BlockPlaces, places - block);
            const unsigned char* firsts = bytes + block;
            const unsigned char* lasts = firsts + length - 1;
            unsigned char marked = 0;
            for (qsizetype place = 0; place < count; ++place) {
                marks[place] = m_first.Matches(firsts[place]) & m_last.Matches(lasts[place]);
                marked |= marks[place];
            }
            if (marked != 0 && AnyMarkHolds(stored, block, count, marks))
                return true;
        }
        return false;
    }

private:
    static constexpr qsizetype BlockPlaces = 64;

    /// A character of the text, compared without a branch: a letter in either case, anything else as it is.
    struct Character {
        unsigned char lower = 0;
        unsigned char caseBit = 0;

        unsigned char Matches(unsigned char byte) const
        {
            return static_cast<unsigned char>(static_cast<unsigned char>(byte | caseBit) == lower);
        }
    };

    static Character Wanted(char lower)
    {
        const bool letter = lower >= 'a' && lower <= 'z';
        return {static_cast<unsigned char>(lower), static_cast<unsigned char>(letter ? AsciiCaseBit : 0)};
    }

    bool AnyMarkHolds(QByteArrayView stored, qsizetype block, qsizetype count,
                      const std::array<unsigned char, BlockPlaces>& marks) const
    {
        const auto foldedEqual = [](char wanted, char character) { return wanted == LowerAscii(character); };
        for (qsizetype place = 0; place < count; ++place) {
            if (marks[place] && std::equal(m_lower.begin(), m_lower.end(), stored.begin() + block + place, foldedEqual))
                return true;
        }
        return false;
    }

    QByteArray m_lower;
    Character m_first;
    Character m_last;
};

/// What the texts that a search asks of the fields tell of their stored form. Only where both are in ASCII without
/// an escape is a text in the fields as it is in the stored form; the case of other letters folds in ways that bytes
/// do not show, so those texts tell nothing.
std::vector<FoldedText> TellingTexts(const QStringList& texts)
{
    std::vector<FoldedText> telling;
    for (const QString& text : texts) {
        const QByteArray utf8 = text.toUtf8();
        if (!utf8.isEmpty() && IsPlain(utf8) && !utf8.contains('"'))
            telling.emplace_back(utf8);
    }
    return telling;
}

/// Whether stored fields may hold each of the texts, whatever its case, told from the stored text without decoding
/// it. Fields that are not plain may hold anything.
bool MayHold(QByteArrayView stored, const std::vector<FoldedText>& texts)
{
    if (!IsPlain(stored))
        return true;
    return std::all_of(texts.begin(), texts.end(), [&](const FoldedText& text) { return text.IsIn(stored); });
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
    // A stamp names one state of the file only once it is committed: a write under way may yet be undone, and the
    // next write then takes its stamp for other changes. What is found within one is neither kept nor made from a
    // kept answer that others hold.
    const bool undoable = m_database.Sql().InTransaction();
    Answer answer = undoable ? CopyAnswer(search) : TakeAnswer(search);
    std::vector<EntryId> changed;
    if (answer.matches && stamp > answer.stamp) {
        changed = m_database.ChangesSince(answer.stamp);
        std::sort(changed.begin(), changed.end());
        changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    }
    if (!answer.matches || stamp < answer.stamp || CostsLessAnew(search, changed.size())) {
        std::vector<EntryId> damaged;
        Fallible<OXEntrySet> matches = Evaluate(search, feedback, damaged);
        KV_TRY(matches.Status());
        answer.matches = std::make_shared<OXEntrySet>(std::move(*matches));
        std::sort(damaged.begin(), damaged.end());
        damaged.erase(std::unique(damaged.begin(), damaged.end()), damaged.end());
        answer.damaged = std::move(damaged);
    } else if (stamp != answer.stamp) {
        KV_TRY(Retest(search, std::move(changed), *answer.matches, feedback, answer.damaged));
    }
    m_passedOver = static_cast<int>(answer.damaged.size());
    if (undoable)
        return std::shared_ptr<const OXEntrySet>(answer.matches);

    answer.stamp = stamp;
    m_answers.push_front(answer);
    if (m_answers.size() > KeptAnswers)
        m_answers.pop_back();
    return std::shared_ptr<const OXEntrySet>(answer.matches);
}

bool SearchCache::CostsLessAnew(const Search& search, std::size_t changes) const
{
    // A word search tests an entry again in one read of its words, some eight times what its scan of the words costs
    // an entry; the index's answer costs about as much as a thousand such reads. Addresses are always tested again.
    constexpr qint64 RetestsForAnIndexAnswer = 1000;
    constexpr qint64 ScannedForARetest = 8;
    if (changes == 0 || !std::holds_alternative<OXKeyPhrase>(search))
        return false;
    const qint64 scanned = OXTextIndex(m_database).EntriesBeyondIndex();
    return static_cast<qint64>(changes) > RetestsForAnIndexAnswer + scanned / ScannedForARetest;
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

SearchCache::Answer SearchCache::CopyAnswer(const Search& search) const
{
    const auto kept =
        std::find_if(m_answers.begin(), m_answers.end(), [&](const Answer& answer) { return answer.search == search; });
    if (kept == m_answers.end())
        return {search};
    Answer answer = *kept;
    answer.matches = std::make_shared<OXEntrySet>(*kept->matches);
    return answer;
}

Fallible<OXEntrySet> SearchCache::Evaluate(const Search& search, KVTaskFeedbackProtocol& feedback,
                                           std::vector<EntryId>& damaged) const
{
    if (const auto* phrase = std::get_if<OXKeyPhrase>(&search))
        return OXTextIndex(m_database).Search(*phrase, feedback);

    return FindAddresses(std::get<CustomSearch>(search), feedback, damaged);
}

Fallible<OXEntrySet> SearchCache::FindAddresses(const CustomSearch& search, KVTaskFeedbackProtocol& feedback,
                                                std::vector<EntryId>& damaged) const
{
    Fallible<std::vector<EntryId>> addresses = std::vector<EntryId>();
    qint64 listed = 0;
    {
        const ReadSnapshot snapshot(m_database.Sql());
        listed = m_database.ChangeStamp();
        addresses = EntryIdsOfType(m_database.Sql(), EntryType::Address);
    }
    KV_TRY(addresses.Status());
    const std::span<const EntryId> all(*addresses);
    OXEntrySet matches;
    for (std::size_t first = 0; first < all.size(); first += AddressesPerRead) {
        if (!feedback.Step(static_cast<qint64>(first), std::ssize(all)))
            return Result::Cancelled;
        const std::size_t count = std::min<std::size_t>(AddressesPerRead, all.size() - first);
        KV_TRY(FindAddressesAmong(search, all.subspan(first, count), listed, matches, damaged));
    }
    return matches;
}

Result SearchCache::FindAddressesAmong(const CustomSearch& search, std::span<const EntryId> ids, qint64 listed,
                                       OXEntrySet& matches, std::vector<EntryId>& damaged) const
{
    SqlConnection& sql = m_database.Sql();
    const std::vector<FoldedText> beginnings = TellingTexts(search.FieldBeginnings());

    // The reads see one state of the file, so that each address is tested as it stood at one moment. While no entry
    // has changed since the addresses were listed, each is an address still, and the rest of its row is read only for
    // a search that tests it.
    const ReadSnapshot snapshot(sql);
    const bool testedAtOnce = !search.TestsHeader() && m_database.ChangeStamp() == listed;
    // First the bodies alone: most addresses fail on their fields, told from the stored text or else from the
    // fields decoded. An address whose fields cannot be decoded is passed over, as the lists pass over it.
    std::vector<EntryRecord> passed;
    const auto testFields = [&](EntryId id, QByteArrayView stored, QString note) {
        if (!MayHold(stored, beginnings))
            return;
        EntryRecord record;
        if (!DecodeStoredFields(stored, record)) {
            damaged.push_back(id);
            return;
        }
        if (!search.MatchesFields(record))
            return;
        record.id = id;
        record.text = std::move(note);
        if (!testedAtOnce) {
            passed.push_back(std::move(record));
            return;
        }
        record.type = EntryType::Address;
        if (search.Matches(record))
            matches.Add(id);
    };
    const BodyParts parts = search.note.isEmpty() ? BodyParts::Fields : BodyParts::FieldsAndNote;
    KV_TRY(ScanStoredBodies(sql, ids, parts, testFields));
    if (passed.empty())
        return Result::Ok;

    const auto byId = [](const EntryRecord& record, EntryId id) { return record.id < id; };
    std::sort(passed.begin(), passed.end(), [](const EntryRecord& a, const EntryRecord& b) { return a.id < b.id; });
    std::vector<EntryId> passedIds;
    for (const EntryRecord& record : passed)
        passedIds.push_back(record.id);
    return ScanEntryHeaders(sql, passedIds, [&](const EntryHeader& header) {
        const auto record = std::lower_bound(passed.begin(), passed.end(), header.id, byId);
        if (record == passed.end() || record->id != header.id)
            return;
        static_cast<EntryHeader&>(*record) = header;
        if (search.Matches(*record))
            matches.Add(record->id);
    });
}

Result SearchCache::Retest(const Search& search, std::vector<EntryId> ids, OXEntrySet& matches,
                           KVTaskFeedbackProtocol& feedback, std::vector<EntryId>& damaged) const
{
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    qint64 done = 0;
    for (const EntryId id : ids) {
        if (!feedback.Step(done++, std::ssize(ids)))
            return Result::Cancelled;
        const Fallible<bool> passes = Test(search, id);
        const auto place = std::lower_bound(damaged.begin(), damaged.end(), id);
        const bool known = place != damaged.end() && *place == id;
        if (passes.Status() == Result::Damaged && !known)
            damaged.insert(place, id);
        else if (passes.Status() != Result::Damaged && known)
            damaged.erase(place);
        if (passes.Status() != Result::Damaged)
            KV_TRY(passes.Status());
        if (passes.ValueOr(false))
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
