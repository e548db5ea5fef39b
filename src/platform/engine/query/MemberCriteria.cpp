/*
 * Reaches a search's criterion by family, as a reference, so that ForgetItem can change or reset
 * it in place.
 */
#include "engine/query/MemberCriteria.h"

std::optional<MemberCriterion>& MemberCriterionOf(SearchCriteria& search, WhoCatFamily family)
{
    return family == WhoCatFamily::Categories ? search.categories : search.assignees;
}

bool ForgetItem(SearchCriteria& search, const OXWhoCatItem& item)
{
    std::optional<MemberCriterion>& criterion = MemberCriterionOf(search, item.kind.family);
    if (!criterion || !item.IsIn(criterion->selected))
        return false;
    criterion->selected = criterion->selected.Without(item.AsSet());
    // Left set but empty, it would still add a demand to a MemberTest.
    if (criterion->selected.IsEmpty())
        criterion.reset();
    return true;
}
