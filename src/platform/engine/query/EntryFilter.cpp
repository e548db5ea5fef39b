/*
 * Judges entries for a collector in two halves. Condition and Columns shape the SQL query, and
 * Admit then judges each row by the terms that the constructor copied from the query, the rights
 * and the options. Prepare must succeed before Admit and Candidates are used, since it fills the
 * sets of allowed ids that both rely on. The rights are tested in SQL unless busy time is shown;
 * then Admit tests them, because a hidden entry may still appear as busy time.
 */
#include "engine/query/EntryFilter.h"

#include "engine/OXDatabase.h"
#include "engine/query/SearchCache.h"

#include <algorithm>

namespace {

/// Whether a hidden entry turns up in such a search would give away something of its contents.
constexpr Criteria ContentCriteria = Criterion::Words | Criterion::Categories | Criterion::Priority | Criterion::Custom;

} // namespace

EntryFilter::EntryFilter(const KVViewQuery& query, const FilterOptions& options)
    : m_database(&query.Database())
{
    m_terms.access = m_database->Access();
    m_terms.folder = options.folder;
    m_terms.selection = query.Selection();
    // When SelectOnly or SelectAll has set the criteria aside, the terms keep their defaults, and
    // the default searches stay out as well.
    if (query.UsesCriteria())
        m_terms.criteria = query.Search();
    const SearchCriteria& criteria = m_terms.criteria;
    m_terms.showsBusyTime = options.showsBusyTime && !(criteria.InForce() & ContentCriteria);

    // A default search must not hide the user's mail, nor the time of someone who is asked for by name.
    const bool usesDefaults = query.UsesCriteria() && options.folder == MessageFolder::None && !options.attendees;
    const KVWhoCatMgr& tables = m_database->WhoCat();
    // A criterion of the user's replaces the default search for that family alone, while asking
    // for attendees turns the defaults off for both.
    const auto demand = [&](MemberTest& test, const std::optional<MemberCriterion>& criterion) {
        if (criterion)
            test.Demand(tables, *criterion);
        else if (usesDefaults)
            test.DemandDefaultSearch(tables);
    };
    demand(m_terms.assignees, criteria.assignees);
    demand(m_terms.categories, criteria.categories);
    if (options.attendees)
        m_terms.assignees.DemandAnyOf(tables, *options.attendees);
}

Result EntryFilter::Prepare(KVTaskFeedbackProtocol& feedback)
{
    // Starts afresh, so it may be called again. After a failure the sets are incomplete and the
    // filter must not judge entries with them.
    m_requiredSets.clear();
    if (m_terms.selection)
        m_requiredSets.push_back(m_terms.selection);

    const auto require = [&](const auto& search) {
        // An unset search adds no set: an empty one would refuse every entry.
        if (!search.IsSet())
            return Result::Ok;
        const auto matches = m_database->Searches().Matches(search, feedback);
        if (matches)
            m_requiredSets.push_back(*matches);
        return matches.Status();
    };
    KV_TRY(require(m_terms.criteria.words));
    return require(m_terms.criteria.custom);
}

SqlCondition EntryFilter::Condition() const
{
    return RightsInQuery() ? m_terms.access.ViewableCondition() : SqlCondition{"TRUE"};
}

QStringList EntryFilter::Columns() const
{
    // Keep in step with Admit: a test there that reads another field needs its column here.
    QStringList columns{"type"};
    // The owner tells whose personal members an entry has, and which messages are outgoing.
    if (m_terms.access.network)
        columns += "owner";
    if (m_terms.folder != MessageFolder::None)
        columns += {"owner", "in_basket", "in_history"};
    // Admit calls CanView only when the query lacks the rights condition.
    if (m_terms.access.network && !RightsInQuery())
        columns += {"view_sharing", "modify_sharing", "view_users", "modify_users", "in_basket", "in_history"};
    if (m_terms.assignees.IsSet())
        columns += "assignees";
    if (m_terms.categories.IsSet())
        columns += "categories";
    if (m_terms.criteria.priority)
        columns += "priority";
    if (!m_terms.criteria.callStatuses.IsAll())
        columns += "call_status";
    if (!m_terms.criteria.expenseTypes.IsAll())
        columns += "expense_type";
    return columns;
}

Admission EntryFilter::Admit(const EntryHeader& entry) const
{
    if (!IsInFolder(entry) || !PassesChoices(entry) || !IsInSets(entry.id))
        return Admission::Refused;
    // Assignees come before the rights and categories after them: a hidden schedule entry must
    // pass the assignee test before it appears as busy time, but its categories are not consulted.
    // A hidden entry of another type is refused.
    if (m_terms.assignees.IsSet() && !m_terms.assignees.Passes(KnownMembers(entry, entry.assignees)))
        return Admission::Refused;
    if (!RightsInQuery() && !m_terms.access.CanView(entry))
        return m_terms.showsBusyTime && entry.type == EntryType::Schedule ? Admission::AsBusyTime : Admission::Refused;
    if (m_terms.categories.IsSet() && !m_terms.categories.Passes(KnownMembers(entry, entry.categories)))
        return Admission::Refused;
    return Admission::InFull;
}

WhoCatBitSet EntryFilter::KnownMembers(const EntryHeader& entry, const WhoCatBitSet& members) const
{
    return m_terms.access.Owns(entry) ? members : members.Shared();
}

bool EntryFilter::IsInFolder(const EntryHeader& entry) const
{
    switch (m_terms.folder) {
    case MessageFolder::Incoming:
        return entry.delivery.inBasket.HasUser(m_terms.access.user);
    case MessageFolder::History:
        return entry.delivery.inHistory.HasUser(m_terms.access.user);
    case MessageFolder::Outgoing:
        return m_terms.access.Owns(entry);
    case MessageFolder::None:
        break;
    }
    return true;
}

const OXEntrySet* EntryFilter::Candidates() const
{
    // The pointer is held by m_requiredSets, so count on it only until the next Prepare. Of sets
    // with 500 and 20 entries it is the one with 20; an empty set is returned as such, and means
    // that nothing is admitted.
    const auto smallest =
        std::min_element(m_requiredSets.begin(), m_requiredSets.end(),
                         [](const auto& one, const auto& other) { return one->Count() < other->Count(); });
    return smallest == m_requiredSets.end() ? nullptr : smallest->get();
}

bool EntryFilter::IsInSets(EntryId id) const
{
    // With no required sets this holds for every id.
    return std::all_of(m_requiredSets.begin(), m_requiredSets.end(),
                       [id](const auto& set) { return set->Contains(id); });
}

bool EntryFilter::PassesChoices(const EntryHeader& entry) const
{
    const SearchCriteria& criteria = m_terms.criteria;
    // Both ends of the range pass. Priority is tested for every type, whereas the next two choices
    // concern phone calls and expenses alone.
    if (criteria.priority && (entry.priority < criteria.priority->low || entry.priority > criteria.priority->high))
        return false;
    if (entry.type == EntryType::PhoneCall && !criteria.callStatuses.Has(entry.callStatus))
        return false;
    if (entry.type == EntryType::Expense && !criteria.expenseTypes.Has(entry.expenseType))
        return false;
    return criteria.entryTypes.Has(entry.type);
}
