/*
 * Tells which parts of a search act as filters, and copies a chosen part of them into a fresh
 * search. A criterion added to SearchCriteria needs its line in both InForce and Only, or it goes
 * unnoticed or gets lost in the copy.
 */
#include "engine/query/SearchCriteria.h"

ChoiceMask ChoiceMask::FromRaw(int raw)
{
    ChoiceMask mask;
    // Bits above the sixteenth are dropped, so -1 gives the mask of all choices.
    mask.m_bits = static_cast<quint16>(raw);
    return mask;
}

Criteria SearchCriteria::InForce() const
{
    Criteria inForce;
    inForce.setFlag(Criterion::Words, words.IsSet());
    // A value is enough: a criterion with nobody selected is in force too.
    inForce.setFlag(Criterion::Assignees, assignees.has_value());
    inForce.setFlag(Criterion::Categories, categories.has_value());
    inForce.setFlag(Criterion::Priority, priority.has_value());
    inForce.setFlag(Criterion::EntryTypes, !entryTypes.IsAll());
    inForce.setFlag(Criterion::CallStatus, !callStatuses.IsAll());
    inForce.setFlag(Criterion::ExpenseTypes, !expenseTypes.IsAll());
    inForce.setFlag(Criterion::Custom, custom.IsSet());
    return inForce;
}

SearchCriteria SearchCriteria::Only(Criteria kept) const
{
    // What is not kept stays at its default, which filters nothing.
    SearchCriteria result;
    const auto keep = [&](Criterion criterion, auto member) {
        if (kept.testFlag(criterion))
            result.*member = this->*member;
    };
    keep(Criterion::Words, &SearchCriteria::words);
    keep(Criterion::Assignees, &SearchCriteria::assignees);
    keep(Criterion::Categories, &SearchCriteria::categories);
    keep(Criterion::Priority, &SearchCriteria::priority);
    keep(Criterion::EntryTypes, &SearchCriteria::entryTypes);
    keep(Criterion::CallStatus, &SearchCriteria::callStatuses);
    keep(Criterion::ExpenseTypes, &SearchCriteria::expenseTypes);
    keep(Criterion::Custom, &SearchCriteria::custom);
    return result;
}
