// The assignee and category criteria of a search, reached by their family.
#pragma once

#include "engine/query/SearchCriteria.h"
#include "engine/values/WhoCatKind.h"

std::optional<MemberCriterion>& MemberCriterionOf(SearchCriteria& search, WhoCatFamily family);

/// Takes a deleted item out of the search, and drops a criterion that named nothing else. Returns whether it was there.
bool ForgetItem(SearchCriteria& search, const OXWhoCatItem& item);
