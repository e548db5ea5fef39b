#include "entry/links/PendingLinks.h"

#include "engine/OXDatabase.h"
#include "engine/OXEntry.h"
#include "os/Messages.h"
#include "shell/EntryMessages.h"

#include <algorithm>

namespace {

/// Returns how many failed. An entry that has been deleted meanwhile needs no link, and has none to break.
int ApplyLinks(OXDatabase& database, EntryId id, const std::vector<EntryId>& others, LinkKind kind)
{
    return static_cast<int>(std::ranges::count_if(others, [&](EntryId other) {
        const Result result = database.LinkEntries(id, other, kind);
        return result != Result::Ok && result != Result::NotFound;
    }));
}

/// A series asks which of its days go.
Result DeleteEntry(OXDatabase& database, EntryId id)
{
    OXEntry entry(database);
    KV_TRY(entry.ReadById(id, ReadMode::ForChange));
    EntryBatch batch;
    return entry.DeleteEntry(batch);
}

/// Returns how many were refused. Takes out of `breaks` those whose links need no breaking: an entry that has gone
/// took its links with it, and what the user kept of one when asked which of a series' days go stays linked.
int DeleteEntries(OXDatabase& database, const std::vector<EntryId>& ids, std::vector<EntryId>& breaks)
{
    int refused = 0;
    for (const EntryId id : ids) {
        const Result result = DeleteEntry(database, id);
        if (result == Result::Ok || result == Result::Cancelled)
            std::erase(breaks, id);
        else if (result != Result::NotFound)
            ++refused;
    }
    return refused;
}

} // namespace

void PendingLinks::Link(EntryId other)
{
    if (other == NoEntry)
        return;
    std::erase(m_breaks, other);
    m_links.push_back(other);
}

void PendingLinks::Break(EntryId other)
{
    std::erase(m_links, other);
    m_breaks.push_back(other);
}

void PendingLinks::Delete(EntryId other)
{
    Break(other);
    m_deletions.push_back(other);
}

std::vector<EntryId> PendingLinks::LinksOf(const OXDatabase& database, EntryId id) const
{
    std::vector<EntryId> ids = id == NoEntry ? std::vector<EntryId>() : database.LinkedEntries(id);
    for (const EntryId other : m_links) {
        if (std::ranges::find(ids, other) == ids.end())
            ids.push_back(other);
    }
    for (const EntryId other : m_breaks)
        std::erase(ids, other);
    return ids;
}

void PendingLinks::Commit(OXDatabase& database, EntryId id)
{
    // Taken out first, because each change makes the pages read the lists again.
    const PendingLinks work = std::exchange(*this, {});
    std::vector<EntryId> breaks = work.m_breaks;
    const int refused = DeleteEntries(database, work.m_deletions, breaks);
    if (id != NoEntry) {
        if (ApplyLinks(database, id, work.m_links, LinkKind::Link) > 0)
            ShowWarning(text::LinkFailed);
        if (ApplyLinks(database, id, breaks, LinkKind::Unlink) > 0)
            ShowWarning("Failed to break a link.");
    }
    if (refused > 0)
        ShowEntriesInUseMessage("Delete", refused, "Delete");
}
