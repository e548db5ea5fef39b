// Decides for one entry whether a query admits it and the user may see it.
#pragma once

#include "engine/entry/UserAccess.h"
#include "engine/query/KVViewQuery.h"
#include "engine/query/ListDefinition.h"
#include "engine/query/MemberDirectory.h"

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

    /// The columns that Admit looks at. Each one costs time on every row, so they are no more than needed.
    QStringList Columns() const;
    Admission Admit(const EntryHeader& entry) const;

    /// Without the personal members of another user's entry, which mean that user's tables.
    WhoCatBitSet KnownMembers(const EntryHeader& entry, const WhoCatBitSet& members) const;

    bool operator==(const EntryFilter& other) const { return m_terms == other.m_terms; }

private:
    /// An entry needs a member in each of the wanted sets, and none in the unwanted one.
    struct MemberTest {
        std::vector<WhoCatBitSet> wanted;
        WhoCatBitSet unwanted;

        void Add(const MemberCriterion& criterion, const MemberDirectory& directory);
        void AddDefaultSearch(const MemberDirectory& directory);
        bool IsSet() const { return !wanted.empty() || !unwanted.IsEmpty(); }
        bool Passes(const WhoCatBitSet& members) const;
        bool operator==(const MemberTest&) const = default;
    };

    struct Terms {
        UserAccess access;
        MessageFolder folder = MessageFolder::None;
        bool showsBusyTime = false;
        SearchCriteria criteria;
        std::shared_ptr<const OXEntrySet> selection;
        MemberTest assignees;
        MemberTest categories;

        bool operator==(const Terms&) const = default;
    };

    bool IsInFolder(const EntryHeader& entry) const;
    bool IsInSets(EntryId id) const;
    bool PassesChoices(const EntryHeader& entry) const;

    OXDatabase* m_database;
    Terms m_terms;
    bool m_testsAssignees = false;
    bool m_testsCategories = false;
    std::vector<std::shared_ptr<const OXEntrySet>> m_requiredSets;
};
