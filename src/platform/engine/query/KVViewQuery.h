// The search of a view, report or export: it decides which entries their collectors see.
#pragma once

#include "engine/query/SearchCriteria.h"
#include "engine/record/OXEntrySet.h"
#include "os/KVTaskFeedbackProtocol.h"
#include "os/Result.h"

#include <memory>

class OXDatabase;
class OXInitFile;

/// Collectors notice by themselves that their query has changed; nobody has to tell them.
class KVViewQuery {
public:
    explicit KVViewQuery(OXDatabase& database);

    OXDatabase& Database() const { return *m_database; }

    SearchCriteria& Search() { return m_criteria; }
    const SearchCriteria& Search() const { return m_criteria; }
    void CopyCriteria(const KVViewQuery& source) { m_criteria = source.m_criteria; }
    void ClearSearch() { m_criteria = {}; }

    /// Looks through the database for the words and the custom search now, with progress; Result::Cancelled when the
    /// user stops it. Without this call the first collector that needs the answer does the work, silently.
    Result Run(KVTaskFeedbackProtocol& feedback = NoFeedback()) const;

    /// The criteria that make sense for the owner: a last search brings no others.
    void SetOfferedSearches(Criteria offered) { m_offered = offered; }

    /// Makes the criteria, unless empty, the last search, which all queries of the database share.
    void ApplySearch() const;
    bool HasLastSearch() const;
    void ApplyLastSearch();

    /// These two set the criteria and the default searches aside, until Reset.
    void SelectOnly(OXEntrySet entries);
    void SelectAll();
    void Reset();
    bool UsesCriteria() const { return m_usesCriteria; }
    /// Null unless SelectOnly is in force.
    const std::shared_ptr<const OXEntrySet>& Selection() const { return m_selection; }

    /// Every entry that the query admits and the user may view.
    Fallible<OXEntrySet> CollectSearchIds(KVTaskFeedbackProtocol& feedback = NoFeedback()) const;

    /// These use the cursor's current section, which should be the search's own; deleting it drops the search.
    void StoreSearch(OXInitFile& settings) const;
    void RestoreSearch(OXInitFile& settings);

private:
    OXDatabase* m_database;
    SearchCriteria m_criteria;
    Criteria m_offered = AllCriteria;
    bool m_usesCriteria = true;
    std::shared_ptr<const OXEntrySet> m_selection;
};
