// What deleting an assignee, a category or a user does to the entries. The caller checks the right to do it.
#pragma once

#include "engine/values/WhoCatBitSet.h"

#include <optional>

class OXDatabase;
class Transaction;

/// Some slots of the assignee or of the category tables. Personal ones mean the current user's.
struct EntryMembers {
    bool categories = false;
    WhoCatBitSet members;
};

/// How many entries are assigned to any of them, or filed under any of them.
int CountEntriesWith(OXDatabase& database, const EntryMembers& item);

/// Takes them out of every set of every entry, and puts the replacement, which may be empty, in their place.
void ReplaceInEntries(OXDatabase& database, Transaction& transaction, const EntryMembers& item,
                      const WhoCatBitSet& replacement);

/// Hands a user's entries, assignments and rights to the heir, or deletes the entries when there is none.
void RemoveUserFromEntries(OXDatabase& database, Transaction& transaction, int user, std::optional<int> heir);
