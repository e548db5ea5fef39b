// What the user has done on an entry dialog's link pages, and what waits for the dialog to end.
#pragma once

#include "engine/record/EntryType.h"

#include <vector>

class OXDatabase;

namespace text {
inline constexpr char LinkFailed[] = "Failed to link entries.";
} // namespace text

class PendingLinks {
public:
    void Link(EntryId other);
    void Break(EntryId other);
    /// Breaks the link and deletes the other entry.
    void Delete(EntryId other);

    /// The entry's links as they will be. `id` is NoEntry for an entry that is not stored yet.
    std::vector<EntryId> LinksOf(const OXDatabase& database, EntryId id) const;

    /// Carries everything out for that entry, tells the user what could not be done, and forgets it all.
    void Commit(OXDatabase& database, EntryId id);

private:
    std::vector<EntryId> m_links;
    std::vector<EntryId> m_breaks;
    std::vector<EntryId> m_deletions;
};
