/*
 * Applies one edit to all entries that it would change, and builds counting, replacing and user
 * removal on that. An edit is a function on an entry's header: a first pass tries it on copies of
 * the headers to find the entries concerned, and a second loads each of them in full, edits and
 * saves it. Counting stops after the first pass, so it writes nothing.
 */
#include "engine/EntryMembers.h"

#include "engine/OXDatabase.h"
#include "engine/alarms/AlarmSchedule.h"
#include "engine/entry/EntryRow.h"
#include "engine/entry/EntryStore.h"
#include "engine/notices/ChangeNotifier.h"
#include "engine/sql/Transaction.h"

namespace {

using HeaderEdit = std::function<void(EntryHeader&)>;

/// The entries that the edit would change.
std::vector<EntryId> EntriesChangedBy(SqlConnection& sql, const HeaderEdit& edit)
{
    // The ids are collected before anything is saved, so the query is not still stepping through
    // the table while its rows change.
    std::vector<EntryId> ids;
    SqlStatement rows = sql.Query("SELECT " + EntryHeaderColumns() + " FROM entries");
    for (EntryHeader header; rows.Next();) {
        ReadEntryHeader(rows, header);
        EntryHeader edited = header;
        edit(edited);
        if (edited != header)
            ids.push_back(header.id);
    }
    return ids;
}

void EditAllEntries(OXDatabase& database, Transaction& transaction, const HeaderEdit& edit)
{
    for (const EntryId id : EntriesChangedBy(database.Sql(), edit)) {
        EntryRecord before;
        if (LoadEntryRecord(database.Sql(), id, before) != Result::Ok)
            continue;
        // The untouched copy supplies the earlier revision for saving and the earlier state for
        // the alarms.
        EntryRecord record = before;
        edit(record);
        StampRevision(record);
        SaveEntryRecord(transaction, record, before.revision);
        UpdateAlarms(database, transaction, record, &before);
    }
    database.Notifier().Changed(transaction);
}

// Without the test, the replacement would be added to sets that held none of the members.
// Replacing {2} by {5} turns {1, 2} into {1, 5} but leaves {1, 3} alone.
void Replace(WhoCatBitSet& set, const WhoCatBitSet& members, const WhoCatBitSet& replacement)
{
    if (set.Intersects(members))
        set = set.Without(members) | replacement;
}

WhoCatBitSet MembersFor(const EntryHeader& entry, const EntryMembers& item, int user)
{
    // Personal slots refer to the owner's tables, so in another user's entry the same slot means
    // something else and must not be touched.
    return entry.rights.owner == user ? item.members : item.members.Shared();
}

} // namespace

int CountEntriesWith(OXDatabase& database, const EntryMembers& item)
{
    const int user = database.CurrentUser();
    const auto remove = [&](EntryHeader& entry) {
        Replace(item.categories ? entry.categories : entry.assignees, MembersFor(entry, item, user), {});
    };
    return static_cast<int>(EntriesChangedBy(database.Sql(), remove).size());
}

void ReplaceInEntries(OXDatabase& database, Transaction& transaction, const EntryMembers& item,
                      const WhoCatBitSet& replacement)
{
    const int user = database.CurrentUser();
    EditAllEntries(database, transaction, [&](EntryHeader& entry) {
        const WhoCatBitSet members = MembersFor(entry, item, user);
        if (item.categories)
            return Replace(entry.categories, members, replacement);
        // Taking over a group's assignments gives nobody a right that they did not have.
        Replace(entry.assignees, members, replacement);
        for (WhoCatBitSet* set : {&entry.recipients, &entry.rights.viewUsers, &entry.rights.modifyUsers})
            Replace(*set, members, {});
    });
}

void RemoveUserFromEntries(OXDatabase& database, Transaction& transaction, int user, std::optional<int> heir)
{
    // Erased before the pass below, which then meets only entries of other owners.
    if (!heir) {
        for (const EntryId id : ReadEntryIds(database.Sql().Query("SELECT id FROM entries WHERE owner = ?", user)))
            EraseEntry(transaction, id);
    }
    const WhoCatBitSet leaving = WhoCatBitSet::OfUser(user);
    const WhoCatBitSet replacement = heir ? WhoCatBitSet::OfUser(*heir) : WhoCatBitSet();
    EditAllEntries(database, transaction, [&](EntryHeader& entry) {
        if (heir && entry.rights.owner == user) {
            // The user's personal tables go with the user.
            entry.rights.owner = *heir;
            // Under the new owner, the personal slots would point into the heir's tables and pick
            // unrelated items.
            entry.assignees = entry.assignees.Shared();
            entry.categories = entry.categories.Shared();
        }
        RecipientStates& states = entry.delivery;
        for (WhoCatBitSet* set : {&entry.assignees, &entry.recipients, &entry.rights.viewUsers,
                                  &entry.rights.modifyUsers, &states.inBasket, &states.inHistory})
            Replace(*set, leaving, replacement);
        // The heir takes the user's place in basket and history, but an answer is personal and is
        // cleared, not handed on.
        states.answered.SetUser(user, false);
        states.declined.SetUser(user, false);
    });
    // Rows left under this number would fall to a later user who is given the same one.
    transaction.Execute("DELETE FROM alarms WHERE user = ?", user);
    transaction.Execute("DELETE FROM field_history WHERE user = ?", user);
}
