// Search criteria in the current section of the settings store.
#pragma once

#include "engine/query/SearchCriteria.h"

class KVWhoCatMgr;
class OXInitFile;

/// Replaces whatever search the section held.
void WriteSearch(OXInitFile& settings, const SearchCriteria& criteria, const KVWhoCatMgr& tables);

/// Assignees and categories are stored by name, since the settings serve every database and slots are used again.
/// Names that the tables lack are left out, and so is a criterion that loses all of its names.
SearchCriteria ReadSearch(const OXInitFile& settings, const KVWhoCatMgr& tables);
