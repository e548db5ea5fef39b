// Decides for one entry whether a query admits it and the user may see it.
#pragma once

#include "engine/query/KVViewQuery.h"
#include "engine/query/ListDefinition.h"
#include "engine/query/MemberTest.h"
#include "engine/record/UserAccess.h"

#include <QStringList>

/// What a collector asks for on top of its query.
struct FilterOptions {
    MessageFolder folder = MessageFolder::None;
    bool showsBusyTime = false;
    std::optional<WhoCatBitSet> attendees;

    bool operator==(const FilterOptions&) const = default;
};

enum class Admission { Refused, AsBusyTime, InFull };

/// A snapshot of the query, the rights and the member tables. Equal filters admit the same entries.
class EntryFilter {
public:
    EntryFilter(const KVViewQuery& query, const FilterOptions& options);

    /// Fetches the answers of the word search and the custom search, which Admit needs.
    Result Prepare(KVTaskFeedbackProtocol& feedback = NoFeedback());

    /// What the query must add to its WHERE clause. Unless busy time is asked for, it holds the rights, which SQLite
    /// tests more quickly than reading them out of every row would take.
    SqlCondition Condition() const;
    /// The columns that Admit looks at. Each one costs time on every row, so they are no more than needed.
    QStringList Columns() const;
    /// For a row of a query that has the condition.
    Admission Admit(const EntryHeader& entry) const;
    /// The smallest of the sets that an admitted entry must belong to, such as the answer of a word search; null
    /// when there is none. No entry outside it is admitted.
    const OXEntrySet* Candidates() const;

    /// Without the personal members of another user's entry, which mean that user's tables.
    WhoCatBitSet KnownMembers(const EntryHeader& entry, const WhoCatBitSet& members) const;

    bool operator==(const EntryFilter& other) const { return m_terms == other.m_terms; }

private:
    struct Terms {
        UserAccess access;
        MessageFolder folder = MessageFolder::None;
        bool showsBusyTime = false;
        SearchCriteria criteria;
        std::shared_ptr<const OXEntrySet> selection;
        MemberTest assignees{WhoCatFamily::Assignees};
        MemberTest categories{WhoCatFamily::Categories};

        bool operator==(const Terms&) const = default;
    };

    bool RightsInQuery() const { return !m_terms.showsBusyTime; }
    bool IsInFolder(const EntryHeader& entry) const;
    bool IsInSets(EntryId id) const;
    bool PassesChoices(const EntryHeader& entry) const;

    OXDatabase* m_database;
    Terms m_terms;
    std::vector<std::shared_ptr<const OXEntrySet>> m_requiredSets;
};
