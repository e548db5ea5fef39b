// What the queries of one database share: the last search, and the answers to the searches that are slow.
#pragma once

#include "engine/query/SearchCriteria.h"
#include "engine/record/OXEntrySet.h"
#include "os/KVTaskFeedbackProtocol.h"
#include "os/Result.h"

#include <list>
#include <memory>
#include <span>
#include <variant>

class OXDatabase;

class SearchCache {
public:
    using Search = std::variant<OXKeyPhrase, CustomSearch>;

    explicit SearchCache(OXDatabase& database);

    /// The first call looks through the database; later ones test only the entries that have changed since.
    /// The answer takes no account of rights. An entry that cannot be read is passed over, and counted.
    Fallible<std::shared_ptr<const OXEntrySet>> Matches(const Search& search, KVTaskFeedbackProtocol& feedback);
    /// How many entries the answer of the last call passed over because they cannot be read: a rebuild drops them.
    int PassedOver() const { return m_passedOver; }

    const SearchCriteria& LastSearch() const { return m_lastSearch; }
    void SetLastSearch(const SearchCriteria& criteria) { m_lastSearch = criteria; }

private:
    struct Answer {
        Search search;
        qint64 stamp = 0;
        std::shared_ptr<OXEntrySet> matches;
        /// Sorted: the entries passed over because they cannot be read, each once however often it is tested.
        std::vector<EntryId> damaged;
    };

    /// It leaves the list meanwhile, because the feedback may repaint a view that searches too.
    Answer TakeAnswer(const Search& search);
    /// The kept answer, which stays kept as it is: the copy has a set of its own.
    Answer CopyAnswer(const Search& search) const;
    /// These note in `damaged` the entries that they pass over.
    Fallible<OXEntrySet> Evaluate(const Search& search, KVTaskFeedbackProtocol& feedback,
                                  std::vector<EntryId>& damaged) const;
    /// All addresses in a few reads, decoding only those whose stored fields may match.
    Fallible<OXEntrySet> FindAddresses(const CustomSearch& search, KVTaskFeedbackProtocol& feedback,
                                       std::vector<EntryId>& damaged) const;
    /// Adds those of the addresses that match, read in one pass of the file. `listed` is the change stamp of the file
    /// that listed them as addresses.
    Result FindAddressesAmong(const CustomSearch& search, std::span<const EntryId> ids, qint64 listed,
                              OXEntrySet& matches, std::vector<EntryId>& damaged) const;
    /// Whether finding the answer anew takes less than testing that many changed entries again, as after a batch of
    /// another program that changed much of the file.
    bool CostsLessAnew(const Search& search, std::size_t changes) const;
    /// Tests the changed entries again; an entry that can be read now leaves `damaged`.
    Result Retest(const Search& search, std::vector<EntryId> ids, OXEntrySet& matches, KVTaskFeedbackProtocol& feedback,
                  std::vector<EntryId>& damaged) const;
    Fallible<bool> Test(const Search& search, EntryId id) const;

    OXDatabase& m_database;
    std::list<Answer> m_answers; ///< The most recently used comes first.
    SearchCriteria m_lastSearch;
    int m_passedOver = 0;
};
